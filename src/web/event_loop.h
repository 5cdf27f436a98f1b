// The module's event loop: take the next event (a page event or a timer's tick) and dispatch it.
// The main loop runs until the end of the application; each message box runs the same loop,
// nested, until that box is closed.
#pragma once

#include "page_bridge.h"
#include "timers.h"

#include <deque>
#include <vector>

namespace web {

class PageWindows;

// The deepest nesting of boxes that Chromium's native stack held while the module rewound it to a
// wait: the lower of two runs, measured by raising the limit until "Maximum call stack size
// exceeded" (bench/README.md, nesting).
inline constexpr int kDeepestMeasuredNesting = 944;
// The most boxes waiting inside each other in the page: a handler's frames differ from one box
// to the next and from one browser to another, so three sevenths of the measured depth stay in
// reserve, to the nearest ten. At the limit no further handler is entered: ticks stay pending and
// page events wait, and only the newest box takes input.
inline constexpr int kMaxOpenBoxes = (kDeepestMeasuredNesting * 4 / 7 + 5) / 10 * 10;

class EventLoop {
public:
    // Page events and ticks go to `windows`; it is called directly, not through an interface, so
    // that the compiler can fold the calls of one nesting level into few stack frames.
    EventLoop(PageWindows& windows, GameTimers& timers);

    // Runs until the end of the application has been requested.
    void runMain();
    // Opens a box in the page and runs the loop until it is closed; returns at once once the end
    // has been requested.
    void runBox(int boxId);

    void requestEnd() { ended_ = true; }
    bool ended() const { return ended_; }
    int depth() const { return static_cast<int>(open_.size()); }

private:
    bool atLimit() const { return depth() >= kMaxOpenBoxes; }
    void step();
    void dispatch(const PageEvent& event);
    void boxClosed(int boxId);

    PageWindows& windows_;
    GameTimers& timers_;
    bool ended_ = false;
    std::vector<int> open_;       // the boxes waiting, oldest first
    std::vector<int> closed_;     // closed by the player, their handlers not yet resumed
    std::deque<PageEvent> held_;  // page events that came at the nesting limit
    double lastYieldMs_ = 0;
};

}  // namespace web
