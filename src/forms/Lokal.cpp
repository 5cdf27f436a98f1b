#include "Lokal.h"

#include "dialog_parts.h"
#include "game.h"
#include "jpeg.h"

#include <QFrame>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QShowEvent>

TLokalForm* LokalForm = nullptr;

namespace {
constexpr QRect kPictureArea{8, 32, 371, 275};
constexpr const char* kPictureNames[] = {"sklep1", "sklep2", "sklep3"};
}

TLokalForm::TLokalForm(QWidget* mainWindow, kuflomat::Game& game)
    : toolkit::Dialog(mainWindow, "Lokal", QSize(645, 420)), game_(game)
{
    setFont(forms::baseFont());

    QFrame* panel1 = forms::headerPanel(this, "Panel1", {0, 0, 645, 49});
    panel1->setFont(forms::textFont(13));
    forms::label(panel1, "Label1", {8, 8}, "Tu możesz zarzędzać swoim lokalem");

    QFrame* panel2 = forms::bodyPanel(this, "Panel2", {0, 49, 645, 371});
    panel2->setFont(forms::textFont(13));

    // The buttons come first, so that the focus chain starts at "Rozbuduj".
    QPushButton* button1 = forms::button(panel2, "Button1", {8, 340, 75, 25}, "Rozbuduj");
    QPushButton* button2 =
        forms::button(panel2, "Button2", {400, 88, 241, 25}, "Zatrudnij ochronę - 100 zł/ dzień");
    QPushButton* button3 = forms::button(panel2, "Button3", {400, 120, 241, 25}, "Zwolnij ochronę");
    // The dialog has no default button. Every button keeps taking Enter while it has the focus,
    // so Enter on OK closes rather than pressing some other button.
    QPushButton* button4 = forms::button(panel2, "Button4", {488, 336, 75, 25}, "OK");

    forms::label(panel2, "Label2", {8, 8}, "Aktualnie twój lokal wygląda tak:");
    for (std::size_t i = 0; i < sklep.size(); ++i) {
        auto* picture = new QLabel(panel2);
        picture->setObjectName(kPictureNames[i]);
        picture->setGeometry(kPictureArea);
        sklep[i] = picture;
    }
    forms::label(panel2, "Label3", {8, 320},
                 "Rozbuduj swój lokal, aby polepszyć wizerunek i podnieść popularność.");
    forms::label(panel2, "Label4", {96, 344}, "- 4000 zł");

    forms::bevelLine(panel2, "Bevel1", {392, 8, 50, 353}, forms::Edge::Left);
    forms::label(panel2, "Label5", {496, 8}, "Ochrona");
    QLabel* label6 = forms::label(panel2, "Label6", {400, 32},
        "Dobra ochrona ustrzeże twój lokal przed różnymi niebezpieczeństwami :-)");
    label6->setWordWrap(true);
    label6->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label6->setGeometry(400, 32, 225, 49);
    forms::bevelLine(panel2, "Bevel2", {392, 280, 249, 50}, forms::Edge::Bottom);

    connect(button1, &QPushButton::clicked, this, [this] {
        game_.LokalButton1Click();
        refresh();
    });
    connect(button2, &QPushButton::clicked, this, [this] { game_.LokalButton2Click(); });
    connect(button3, &QPushButton::clicked, this, [this] { game_.LokalButton3Click(); });
    connect(button4, &QPushButton::clicked, this, &TLokalForm::accept);

    forms::tabOrder({button1, button2, button3, button4});
    refresh();
}

void TLokalForm::showEvent(QShowEvent* event)
{
    loadPictures();
    toolkit::Dialog::showEvent(event);
}

void TLokalForm::loadPictures()
{
    // Decoded when the dialog is first shown, not at start-up: most games open it late or never.
    if (picturesLoaded_)
        return;
    picturesLoaded_ = true;
    for (std::size_t i = 0; i < sklep.size(); ++i) {
        const QImage image = toolkit::loadJpegResource(QString(":/res/%1.jpg").arg(kPictureNames[i]),
                                                       devicePixelRatioF());
        if (image.isNull())
            continue;
        sklep[i]->setPixmap(QPixmap::fromImage(image));
        sklep[i]->resize(image.deviceIndependentSize().toSize());  // sized to its picture
    }
}

void TLokalForm::refresh()
{
    const std::array<bool, 3> visible = {game_.lokal.sklep1Visible, game_.lokal.sklep2Visible,
                                         game_.lokal.sklep3Visible};
    for (std::size_t i = 0; i < sklep.size(); ++i)
        sklep[i]->setVisible(visible[i]);
}
