#include "designed_dialog.h"

#include "designed_controls.h"

namespace forms {

DesignedDialog::DesignedDialog(QWidget* mainWindow, const layout::Window& design)
    : toolkit::Dialog(mainWindow, text(design.caption), QSize(design.clientWidth, design.clientHeight))
{
    setObjectName(text(design.name));
    setFont(forms::font(design.font));
}

}  // namespace forms
