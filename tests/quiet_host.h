// The host of a test that looks at the game alone: boxes close unread, nothing else happens, and
// the clock stands still.
#pragma once

#include "host.h"

#include <cstdint>
#include <string>

class QuietHost : public kuflomat::Host {
public:
    void showMessage(const std::string&, const std::string&, kuflomat::Icon) override {}
    void beep() override {}
    void requestEnd() override {}
    void closeMainWindow() override {}
    void openUrl(const std::string&) override {}
    std::int64_t clockSeconds() override { return 0; }
};
