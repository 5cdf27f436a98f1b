#include "Lokal.h"

#include "designed_controls.h"

#include "window_designs.h"

#include "game.h"
#include "jpeg.h"

#include <QLabel>
#include <QPixmap>
#include <QPushButton>

TLokalForm* LokalForm = nullptr;

namespace {
constexpr std::array<std::string_view, 3> kPictureNames = {"sklep1", "sklep2", "sklep3"};
}

TLokalForm::TLokalForm(QWidget* mainWindow, kuflomat::Game& game)
    : forms::DesignedDialog(mainWindow, layout::kLokalForm), game(game)
{
}

void TLokalForm::bindControls(const forms::DesignedControls& controls)
{
    for (std::size_t i = 0; i < sklep.size(); ++i) {
        QLabel* picture = controls.get<QLabel>(kPictureNames[i]);
        const QImage image =
            toolkit::loadJpegResource(QStringLiteral(":/res/%1.jpg").arg(picture->objectName()), devicePixelRatioF());
        if (!image.isNull()) {
            picture->setPixmap(QPixmap::fromImage(image));
            picture->resize(image.deviceIndependentSize().toSize());  // sized to its picture
        }
        sklep[i] = picture;
    }

    connect(controls.get<QPushButton>("Button1"), &QPushButton::clicked, this, [this] {
        game.LokalButton1Click();
        refresh();
    });
    connect(controls.get<QPushButton>("Button2"), &QPushButton::clicked, this, [this] { game.LokalButton2Click(); });
    connect(controls.get<QPushButton>("Button3"), &QPushButton::clicked, this, [this] { game.LokalButton3Click(); });
    connect(controls.get<QPushButton>("Button4"), &QPushButton::clicked, this, &TLokalForm::accept);
}

void TLokalForm::showState()
{
    const std::array<bool, 3> visible = {game.lokal.sklep1Visible, game.lokal.sklep2Visible,
                                         game.lokal.sklep3Visible};
    for (std::size_t i = 0; i < sklep.size(); ++i)
        sklep[i]->setVisible(visible[i]);
}
