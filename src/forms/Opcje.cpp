#include "Opcje.h"

#include "constants.h"
#include "dialog_parts.h"
#include "game.h"

#include <QCheckBox>
#include <QFrame>
#include <QPushButton>
#include <QSlider>

TOpcjeForm* OpcjeForm = nullptr;

TOpcjeForm::TOpcjeForm(QWidget* mainWindow, kuflomat::Game& game)
    : toolkit::Dialog(mainWindow, "Opcje", QSize(243, 184)), game_(game)
{
    setFont(forms::baseFont());
    const QFont text = forms::textFont(13);

    QFrame* panel1 = forms::headerPanel(this, "Panel1", {0, 0, 243, 41});
    forms::label(panel1, "Label1", {8, 8}, "Opcje", forms::textFont(13, true));

    QFrame* panel2 = forms::bodyPanel(this, "Panel2", {0, 41, 243, 143});
    forms::label(panel2, "Label2", {88, 8}, "Szybkość gry", text);
    forms::label(panel2, "Label3", {3, 26}, "Szybko", text);

    // Left is fast, right is slow: the position indexes the life-event intervals.
    track = new QSlider(Qt::Horizontal, panel2);
    track->setObjectName("track");
    track->setGeometry(48, 24, 150, 45);
    track->setRange(kuflomat::kTrackMin, kuflomat::kTrackMax);
    track->setTickPosition(QSlider::TicksBelow);
    track->setTickInterval(1);
    track->setSingleStep(1);
    track->setPageStep(2);
    connect(track, &QSlider::valueChanged, this, [this](int position) {
        game_.opcje.trackPosition = position;
    });

    forms::label(panel2, "Label4", {197, 28}, "Wolno", text);

    CheckBox1 = forms::checkBox(panel2, "CheckBox1", {16, 72, 209, 17},
                                "Pokazuj zdjęcie na głównym ekranie", text);
    connect(CheckBox1, &QCheckBox::toggled, this, [this](bool checked) {
        game_.opcje.showPicture = checked;
    });

    QPushButton* button1 = forms::button(panel2, "Button1", {80, 112, 75, 25}, "OK");
    button1->setDefault(true);
    connect(button1, &QPushButton::clicked, this, [this] { Button1Click(); });

    forms::tabOrder({track, button1, CheckBox1});
    refresh();
}

void TOpcjeForm::refresh()
{
    const QSignalBlocker quietTrack(track);
    const QSignalBlocker quietBox(CheckBox1);
    track->setValue(game_.opcje.trackPosition);
    CheckBox1->setChecked(game_.opcje.showPicture);
}

void TOpcjeForm::Button1Click()
{
    game_.OpcjeButton1Click();
    accept();
}
