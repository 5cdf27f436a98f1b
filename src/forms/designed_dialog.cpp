#include "designed_dialog.h"

#include "designed_controls.h"

namespace forms {

DesignedDialog::DesignedDialog(QWidget* mainWindow, const layout::Window& design)
    : toolkit::Dialog(mainWindow, text(design.caption), QSize(design.clientWidth, design.clientHeight)),
      design(design)
{
    setObjectName(text(design.name));
    setFont(forms::font(design.font));
}

void DesignedDialog::ensureControls()
{
    if (controlsBuilt)
        return;
    controlsBuilt = true;
    bindControls(buildControls(this, design, true));
    showState();  // built controls show the game as it is now, not the design's first values
}

void DesignedDialog::refresh()
{
    if (isVisible())
        showState();
}

void DesignedDialog::setVisible(bool visible)
{
    if (visible && !isVisible()) {
        if (controlsBuilt)
            showState();
        else
            ensureControls();
    }
    toolkit::Dialog::setVisible(visible);
}

}  // namespace forms
