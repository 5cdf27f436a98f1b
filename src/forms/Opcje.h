// The options dialog: the game speed (the life-event timer's interval) and the main picture
// switch, both applied on OK.
#pragma once

#include "dialog.h"

class QCheckBox;
class QSlider;
namespace kuflomat { class Game; }

class TOpcjeForm : public toolkit::Dialog {
public:
    TOpcjeForm(QWidget* mainWindow, kuflomat::Game& game);

    // Shows the settings the game holds.
    void refresh();

private:
    void Button1Click();

    kuflomat::Game& game_;
    QSlider* track = nullptr;
    QCheckBox* CheckBox1 = nullptr;
};

extern TOpcjeForm* OpcjeForm;
