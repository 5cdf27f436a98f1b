#include "Tips.h"

#include "designed_controls.h"

#include "window_designs.h"

#include "game.h"

#include <QPushButton>

TTipsForm* TipsForm = nullptr;

namespace {
// The dialog's OK; every other button performs the trick of its number.
constexpr std::string_view kOk = "Button6";
}

TTipsForm::TTipsForm(QWidget* mainWindow, kuflomat::Game& game)
    : forms::DesignedDialog(mainWindow, layout::kTipsForm), game(game)
{
}

void TTipsForm::bindControls(const forms::DesignedControls& controls)
{
    for (const layout::Control& control : layout::kTipsForm.controls) {
        if (control.kind != layout::Kind::Button || control.name == kOk)
            continue;
        connect(controls.get<QPushButton>(control.name), &QPushButton::clicked, this,
                [this, number = layout::nameNumber(control.name)] { game.TipsButtonClick(number); });
    }
    connect(controls.get<QPushButton>(kOk), &QPushButton::clicked, this, &TTipsForm::accept);
}
