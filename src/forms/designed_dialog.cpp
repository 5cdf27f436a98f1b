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
}

void DesignedDialog::refresh()
{
    if (isVisible())
        showState();
}

void DesignedDialog::setVisible(bool visible)
{
    if (visible && !isVisible()) {
        ensureControls();
        showState();
    }
    toolkit::Dialog::setVisible(visible);
}

}  // namespace forms
