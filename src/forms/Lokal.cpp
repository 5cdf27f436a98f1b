#include "Lokal.h"

#include "designed_controls.h"

#include "window_designs.h"

#include "game.h"
#include "jpeg.h"

#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QShowEvent>

TLokalForm* LokalForm = nullptr;

namespace {
constexpr std::array<std::string_view, 3> kPictureNames = {"sklep1", "sklep2", "sklep3"};
}

TLokalForm::TLokalForm(QWidget* mainWindow, kuflomat::Game& game)
    : forms::DesignedDialog(mainWindow, layout::kLokalForm), game(game)
{
    const forms::DesignedControls controls = forms::buildControls(this, layout::kLokalForm, true);
    for (std::size_t i = 0; i < sklep.size(); ++i)
        sklep[i] = controls.get<QLabel>(kPictureNames[i]);

    connect(controls.get<QPushButton>("Button1"), &QPushButton::clicked, this, [this] {
        this->game.LokalButton1Click();
        refresh();
    });
    connect(controls.get<QPushButton>("Button2"), &QPushButton::clicked, this, [this] { this->game.LokalButton2Click(); });
    connect(controls.get<QPushButton>("Button3"), &QPushButton::clicked, this, [this] { this->game.LokalButton3Click(); });
    connect(controls.get<QPushButton>("Button4"), &QPushButton::clicked, this, &TLokalForm::accept);
    refresh();
}

void TLokalForm::showEvent(QShowEvent* event)
{
    loadPictures();
    forms::DesignedDialog::showEvent(event);
}

void TLokalForm::loadPictures()
{
    // Decoded when the dialog is first shown, not at start-up: most games open it late or never.
    if (picturesLoaded)
        return;
    picturesLoaded = true;
    for (QLabel* picture : sklep) {
        const QImage image =
            toolkit::loadJpegResource(QStringLiteral(":/res/%1.jpg").arg(picture->objectName()), devicePixelRatioF());
        if (image.isNull())
            continue;
        picture->setPixmap(QPixmap::fromImage(image));
        picture->resize(image.deviceIndependentSize().toSize());  // sized to its picture
    }
}

void TLokalForm::refresh()
{
    const std::array<bool, 3> visible = {game.lokal.sklep1Visible, game.lokal.sklep2Visible,
                                         game.lokal.sklep3Visible};
    for (std::size_t i = 0; i < sklep.size(); ++i)
        sklep[i]->setVisible(visible[i]);
}
