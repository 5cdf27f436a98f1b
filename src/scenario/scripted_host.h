// The game's door to the screen, played by the script: boxes go to the runner, everything else is
// recorded for the expectations.
#pragma once

#include "chance.h"
#include "host.h"
#include "virtual_time.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <string>

namespace kuflomat {
class Game;
}

namespace scenario {

// The box as the game shows it, its texts the game's own for as long as it is open.
struct Box {
    const std::string& text;
    const std::string& caption;
    kuflomat::Icon icon;
};

class ScriptedHost : public kuflomat::Host {
public:
    // Called for every box that opens; returning closes it.
    using BoxHandler = std::function<void(const Box&)>;

    explicit ScriptedHost(const VirtualTime& time) : time_(time) {}
    void attach(kuflomat::Game& game) { game_ = &game; }
    void onBox(BoxHandler handler) { boxHandler_ = std::move(handler); }

    void showMessage(const std::string& text, const std::string& caption, kuflomat::Icon icon) override;
    void beep() override { ++beeps; }
    void requestEnd() override { ended = true; }
    void closeMainWindow() override;
    void openUrl(const std::string&) override { ++urls; }
    std::int64_t clockSeconds() override { return time_.calendarSecond(); }
    // Out of memory is no verdict on a story: it leaves the game for the runner to report.
    bool reportsOutOfMemory() const override { return false; }

    bool ended = false;
    bool mainClosed = false;
    // Wide enough that no script can count past them: a billion clicks take a minute.
    std::int64_t beeps = 0;
    std::int64_t urls = 0;
    std::int64_t boxes = 0;
    std::string lastBox;

private:
    const VirtualTime& time_;
    kuflomat::Game* game_ = nullptr;
    BoxHandler boxHandler_;
};

// Roll's source: the draws queued by the script, in call order, and the clock's own draw once
// none are left.
class QueuedDraw : public kuflomat::DrawSource {
public:
    void queue(std::int32_t r) { queued_.push_back(r); }
    std::int32_t draw(std::int64_t clockSecond) override;

private:
    std::deque<std::int32_t> queued_;
    kuflomat::SeededDraw clockDraw_;
};

}  // namespace scenario
