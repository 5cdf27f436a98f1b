// A dialog window made to its design: its name, caption, client size and base font at once, its
// controls when it is first shown (most games open a dialog late or never).
#pragma once

#include "dialog.h"

#include "design.h"

namespace forms {

class DesignedControls;

class DesignedDialog : public toolkit::Dialog {
public:
    DesignedDialog(QWidget* mainWindow, const layout::Window& design);

    // Builds the controls now, if the dialog has not been shown yet.
    void ensureControls();
    // Shows the game's state. Only a shown dialog does any work: a hidden one catches up when
    // it is shown.
    void refresh();

    void setVisible(bool visible) override;

protected:
    // Takes the built controls it needs and binds their events; called once.
    virtual void bindControls(const DesignedControls& controls) = 0;
    // Writes the game's state into the controls.
    virtual void showState() {}

private:
    const layout::Window& design;
    bool controlsBuilt = false;
};

}  // namespace forms
