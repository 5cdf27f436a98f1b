// The game's door to the real screen: message boxes, sounds, the end request and the clock go
// through the toolkit, and every change of the game's state is shown in the windows.
#pragma once

#include "host.h"

#include <vector>

class TMainForm;
namespace forms {
class DesignedDialog;
}

class WindowHost : public kuflomat::Host {
public:
    // The windows that show the game, the main window's dialogs in the program's order; until
    // they are attached there is nothing to refresh or close.
    void attach(TMainForm* mainWindow, std::vector<forms::DesignedDialog*> dialogs);
    // The windows are about to go.
    void detach();

    void showMessage(const std::string& text, const std::string& caption, kuflomat::Icon icon) override;
    void beep() override;
    void requestEnd() override;
    void closeMainWindow() override;
    void openUrl(const std::string& url) override;
    std::int64_t clockSeconds() override;
    void stateChanged() override;

private:
    TMainForm* mainWindow_ = nullptr;
    std::vector<forms::DesignedDialog*> dialogs_;
};
