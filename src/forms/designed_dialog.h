// A dialog window made to its design: its name, caption, client size and base font.
#pragma once

#include "dialog.h"

#include "design.h"

namespace forms {

class DesignedDialog : public toolkit::Dialog {
public:
    DesignedDialog(QWidget* mainWindow, const layout::Window& design);
};

}  // namespace forms
