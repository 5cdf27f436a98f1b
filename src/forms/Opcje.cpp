#include "Opcje.h"

#include "designed_controls.h"

#include "window_designs.h"

#include "game.h"

#include <QCheckBox>
#include <QPushButton>
#include <QSlider>

TOpcjeForm* OpcjeForm = nullptr;

TOpcjeForm::TOpcjeForm(QWidget* mainWindow, kuflomat::Game& game)
    : forms::DesignedDialog(mainWindow, layout::kOpcjeForm), game(game)
{
}

void TOpcjeForm::bindControls(const forms::DesignedControls& controls)
{
    track = controls.get<QSlider>("track");
    CheckBox1 = controls.get<QCheckBox>("CheckBox1");
    connect(track, &QSlider::valueChanged, this, [this](int position) { game.setTrackPosition(position); });
    connect(CheckBox1, &QCheckBox::toggled, this, [this](bool checked) { game.setShowPicture(checked); });
    connect(controls.get<QPushButton>("Button1"), &QPushButton::clicked, this, [this] { Button1Click(); });
}

void TOpcjeForm::showState()
{
    const QSignalBlocker quietTrack(track);
    const QSignalBlocker quietBox(CheckBox1);
    track->setValue(game.opcje.trackPosition);
    CheckBox1->setChecked(game.opcje.showPicture);
}

void TOpcjeForm::Button1Click()
{
    game.OpcjeButton1Click();
    accept();
}
