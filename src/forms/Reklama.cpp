#include "Reklama.h"

#include "designed_controls.h"

#include "window_designs.h"

#include "game.h"

#include <QCheckBox>
#include <QPushButton>

TReklamaForm* ReklamaForm = nullptr;

TReklamaForm::TReklamaForm(QWidget* mainWindow, kuflomat::Game& game)
    : forms::DesignedDialog(mainWindow, layout::kReklamaForm), game(game)
{
}

void TReklamaForm::bindControls(const forms::DesignedControls& controls)
{
    CheckBox1 = controls.get<QCheckBox>("CheckBox1");
    connect(CheckBox1, &QCheckBox::toggled, this, [this](bool checked) { game.setSellToMinors(checked); });

    // The campaigns' buttons, Button2 to Button7, are known to the game by their numbers.
    for (const layout::Control& control : layout::kReklamaForm.controls) {
        if (control.kind == layout::Kind::Button && control.parent == "GroupBox1")
            connect(controls.get<QPushButton>(control.name), &QPushButton::clicked, this,
                    [this, number = layout::nameNumber(control.name)] { game.ReklamaCampaignClick(number); });
    }
    connect(controls.get<QPushButton>("Button1"), &QPushButton::clicked, this, [this] { Button1Click(); });
}

void TReklamaForm::showState()
{
    const QSignalBlocker quiet(CheckBox1);
    CheckBox1->setChecked(game.reklama.sellToMinors);
}

void TReklamaForm::Button1Click()
{
    game.ReklamaButton1Click();
    accept();
}
