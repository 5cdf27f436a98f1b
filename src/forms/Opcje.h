// The options dialog: the game speed (the life-event timer's interval) and the main picture
// switch, both applied on OK.
#pragma once

#include "designed_dialog.h"

class QCheckBox;
class QSlider;
namespace kuflomat { class Game; }

class TOpcjeForm : public forms::DesignedDialog {
public:
    TOpcjeForm(QWidget* mainWindow, kuflomat::Game& game);

protected:
    void bindControls(const forms::DesignedControls& controls) override;
    // The settings the game holds.
    void showState() override;

private:
    void Button1Click();

    kuflomat::Game& game;
    QSlider* track = nullptr;
    QCheckBox* CheckBox1 = nullptr;
};

extern TOpcjeForm* OpcjeForm;
