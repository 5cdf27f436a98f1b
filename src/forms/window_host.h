// The game's door to the real screen: message boxes, sounds, the end request and the clock go
// through the toolkit, and every change of the game's state is shown in the windows.
#pragma once

#include "host.h"

class WindowHost : public kuflomat::Host {
public:
    void showMessage(const std::string& text, const std::string& caption, kuflomat::Icon icon) override;
    void beep() override;
    void requestEnd() override;
    void closeMainWindow() override;
    void openUrl(const std::string& url) override;
    std::int64_t clockSeconds() override;
    void stateChanged() override;
};
