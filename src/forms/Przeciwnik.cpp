#include "Przeciwnik.h"

#include "designed_controls.h"

#include "window_designs.h"

#include "constants.h"
#include "game.h"

#include "gauge.h"
#include "timer.h"

#include <QLabel>
#include <QPushButton>
#include <QShowEvent>

TPrzeciwnikForm* PrzeciwnikForm = nullptr;

TPrzeciwnikForm::TPrzeciwnikForm(QWidget* mainWindow, kuflomat::Game& game)
    : forms::DesignedDialog(mainWindow, layout::kPrzeciwnikForm), game(game)
{
    const forms::DesignedControls controls = forms::buildControls(this, layout::kPrzeciwnikForm, true);
    lKasa_drabul = controls.get<QLabel>("lKasa_drabul");
    popularnosc_drabul = controls.get<toolkit::Gauge>("popularnosc_drabul");
    connect(controls.get<QPushButton>("Button1"), &QPushButton::clicked, this, &QDialog::accept);  // closing only hides

    showState();

    // The rival earns from creation on, shown or not.
    Timer1 = new toolkit::ReentrantTimer(kuflomat::kRivalTickMs, [this] { this->game.PrzeciwnikTimer1Timer(); }, this);
}

void TPrzeciwnikForm::showEvent(QShowEvent* event)
{
    refresh();
    forms::DesignedDialog::showEvent(event);
}

void TPrzeciwnikForm::refresh()
{
    // The rival earns every second; laying out the hidden window's label each time is wasted work.
    if (isVisible())
        showState();
}

void TPrzeciwnikForm::showState()
{
    forms::setCaption(lKasa_drabul, game.przeciwnik.lKasa_drabul);
    popularnosc_drabul->setProgress(game.przeciwnik.popularnosc_drabul.progress());
}
