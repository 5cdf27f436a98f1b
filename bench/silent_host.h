// The host of the core's benchmarks: boxes close at once and are counted, nothing else happens,
// and the clock is a second the benchmark moves itself.
#pragma once

#include "host.h"

#include <cstdint>
#include <string>

class SilentHost : public kuflomat::Host {
public:
    void showMessage(const std::string&, const std::string&, kuflomat::Icon) override { ++boxes; }
    void beep() override {}
    void requestEnd() override {}
    void closeMainWindow() override {}
    void openUrl(const std::string&) override {}
    std::int64_t clockSeconds() override { return second; }

    std::int64_t second = 1'700'000'000;
    long boxes = 0;
};
