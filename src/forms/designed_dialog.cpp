/*
 * Builds a dialog's controls late, on the first showing or an earlier `ensureControls`, and writes
 * the game's state into them whenever the hidden dialog is shown or is refreshed while visible.
 */
#include "designed_dialog.h"

#include "designed_controls.h"

namespace forms {

DesignedDialog::DesignedDialog(QWidget* mainWindow, const layout::Window& design, kuflomat::Game* game)
    : toolkit::Dialog(mainWindow, shown(design.caption), QSize(design.clientWidth, design.clientHeight)),
      design(design),
      game(game)
{
    setObjectName(text(design.name));
    setFont(forms::font(design.font));
}

// Kept out of the constructor, where the virtual `bindControls` and `showState` would not reach a
// derived class's overrides.
void DesignedDialog::ensureControls()
{
    if (controlsBuilt)
        return;
    controlsBuilt = true;
    bindControls(buildControls(this, design, true));
    showState();  // built controls show the game as it is now, not the design's first values
}

void DesignedDialog::bindControls(const DesignedControls& controls)
{
    bound.bind(controls, design, game, [this](const layout::Binding& binding) {
        if (binding.closes)
            accept();
        else
            refresh();
    });
}

void DesignedDialog::showState()
{
    if (game != nullptr)
        bound.show(*game);
}

void DesignedDialog::refresh()
{
    followGame();
    if (isVisible())
        showState();
}

void DesignedDialog::setVisible(bool visible)
{
    // The controls are filled before the base class shows the window, so it does not open with old
    // values.
    if (visible && !isVisible()) {
        if (controlsBuilt)
            showState();
        else
            ensureControls();
    }
    toolkit::Dialog::setVisible(visible);
}

}  // namespace forms
