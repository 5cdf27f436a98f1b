// The advertising dialog: six campaigns bought for popularity, and the switch for selling beer
// to minors, paid on OK.
#pragma once

#include "designed_dialog.h"

class QCheckBox;
namespace kuflomat { class Game; }

class TReklamaForm : public forms::DesignedDialog {
public:
    TReklamaForm(QWidget* mainWindow, kuflomat::Game& game);

protected:
    void bindControls(const forms::DesignedControls& controls) override;
    // The switch as the game holds it: a police catch unchecks it, also while this is open.
    void showState() override;

private:
    void Button1Click();

    kuflomat::Game& game;
    QCheckBox* CheckBox1 = nullptr;
};

extern TReklamaForm* ReklamaForm;
