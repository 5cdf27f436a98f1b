// The help window: the rules in a few lines, read-only.
#pragma once

#include "designed_dialog.h"

class THelpForm : public forms::DesignedDialog {
public:
    explicit THelpForm(QWidget* mainWindow);
};
