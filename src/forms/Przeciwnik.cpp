#include "Przeciwnik.h"

#include "window_designs.h"

#include "game.h"

#include "gauge.h"

#include <QLabel>
#include <QPushButton>

TPrzeciwnikForm* PrzeciwnikForm = nullptr;

TPrzeciwnikForm::TPrzeciwnikForm(QWidget* mainWindow, kuflomat::Game& game)
    : forms::DesignedDialog(mainWindow, layout::kPrzeciwnikForm), game(game), timers(this, layout::kPrzeciwnikForm.name, game)
{
}

void TPrzeciwnikForm::bindControls(const forms::DesignedControls& controls)
{
    lKasa_drabul = forms::GameCaption(controls.get<QLabel>("lKasa_drabul"));
    popularnosc_drabul = controls.get<toolkit::Gauge>("popularnosc_drabul");
    connect(controls.get<QPushButton>("Button1"), &QPushButton::clicked, this, &QDialog::accept);  // closing only hides
}

void TPrzeciwnikForm::showState()
{
    lKasa_drabul.show(game.przeciwnik.lKasa_drabul);
    popularnosc_drabul->setProgress(game.przeciwnik.popularnosc_drabul.progress());
}
