// Plays one parsed scenario against a fresh game.
#pragma once

#include "commands.h"
#include "session.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace scenario {

// The first mismatch of a file. Deliberately not a std::exception: it has to unwind through the
// game's handlers, whose guard would otherwise show it in a message box and let the game go on.
struct Failure {
    int line;
    std::string message;
};

class Runner {
public:
    // The script is checked (checkScript) and outlives the runner.
    explicit Runner(std::string_view script, const Limits& limits = {});
    // Runs the whole script; throws Failure at the first thing that does not go as written, and
    // ScriptError where playing it takes more work than its limit.
    void run();

private:
    // Runs commands until the `ok` that closes `openBox`, or to the end of the file at the top.
    void runCommands(const Command* openBox);
    void execute(const Command& command);
    void act(const Command& command);
    void setClockForRoll(const Command& command);
    void boxOpened(const Box& box);
    void advance(std::int64_t ms);
    void fire(TimerId timer);
    void closeWindow(Window window);
    void expect(const Command& command);
    void followTimerSettings();
    // The end has been requested and no box is open: the application is gone.
    bool programOver() const { return session_.host.ended && openBoxes_ == 0; }
    [[noreturn]] void fail(int line, const std::string& message) const { throw Failure{line, message}; }

    CommandReader script_;
    // The work as it is done, the game's own included: the boxes it shows, whatever their text,
    // the handlers the timers run, the price texts it converts again for a new separator.
    WorkBudget work_;
    Session session_;
    int openBoxes_ = 0;
    int currentLine_ = 0;  // the innermost command running, to blame for a box nobody expected
};

}  // namespace scenario
