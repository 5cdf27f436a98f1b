// A dialog window made to its design: its name, caption, client size and base font at once, its
// controls when it is first shown (most games open a dialog late or never).
#pragma once

#include "bound_controls.h"

#include "dialog.h"

#include "design.h"

namespace kuflomat {
class Game;
}

namespace forms {

// Its controls are bound to the game as the binding list says: each runs its game action, an OK
// then closes the dialog, any other action shows the state it leaves.
class DesignedDialog : public toolkit::Dialog {
public:
    // `game` may be null for a dialog that only closes.
    DesignedDialog(QWidget* mainWindow, const layout::Window& design, kuflomat::Game* game = nullptr);

    // Builds the controls now, if the dialog has not been shown yet.
    void ensureControls();
    // Shows the game's state. Only a shown dialog writes its controls: a hidden one catches up
    // when it is shown. Its timers follow the game's settings either way.
    void refresh();

    void setVisible(bool visible) override;

protected:
    // Binds the built controls' events and what they show; called once. A window that needs
    // more of its controls takes them here too.
    virtual void bindControls(const DesignedControls& controls);
    // Writes the game's state into the controls.
    virtual void showState();
    // What follows the game's state whether the dialog is shown or not (its timers).
    virtual void followGame() {}

private:
    const layout::Window& design;
    kuflomat::Game* game;
    BoundControls bound;
    bool controlsBuilt = false;
};

}  // namespace forms
