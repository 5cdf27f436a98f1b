// The commands of a scenario, checked and resolved before anything runs.
#pragma once

#include "host.h"
#include "names.h"
#include "script.h"
#include "work.h"

#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace scenario {

enum class Verb {
    Separator,
    Clock,
    ClockForRoll,
    Set,
    Roll,
    Repeat,
    Type,
    Click,
    Check,
    Slide,
    CloseBox,
    Tick,
    Advance,
    Pause,
    Resume,
    Box,
    Ok,
    AutoOk,
    Expect,
};

struct Command {
    int line = 0;
    Verb verb = Verb::Ok;
    std::string name;     // the name as written: set, expect, click, check
    std::string text;     // separator, type, box, expect
    std::string caption;  // box
    kuflomat::Icon icon = kuflomat::Icon::Information;
    std::int64_t number = 0;          // clock, clock-for-roll (ms to the draw), repeat, type (field), slide, advance
    bool on = false;                  // check, autook
    std::vector<std::int32_t> rolls;  // roll; clock-for-roll: each die's faces, then its wanted roll
    kuflomat::Extended value = 0;     // set
    const SettableValue* settable = nullptr;
    const ReadableValue* readable = nullptr;
    const Action* click = nullptr;
    const CheckAction* checkBox = nullptr;
    const SlideTarget* slider = nullptr;
    TimerId timer = TimerId::Timer1;
    Window window = &layout::kMainForm;
    std::shared_ptr<const Command> repeated;
};

// The most virtual time a script may ask for, in all its `advance`s together: it bounds the
// handlers the timers run (at most one tick a second for the rival, fewer for the others). A
// whole game of 365 days is 1456000 ms.
inline constexpr std::int64_t kMaxVirtualMs = 1'000'000'000;
// The most text the boxes open at once may hold, in bytes of their lines' texts: each open box
// keeps its text alive twice or three times over (the line, the game's report, the text typed that
// raised it) until its `ok`.
inline constexpr std::int64_t kMaxOpenBoxBytes = 16 << 20;

struct Limits {
    std::int64_t work = kMaxWork;
    std::int64_t virtualMs = kMaxVirtualMs;
};

class Parser;

// A file's commands, parsed one at a time as they are reached, so that a long file is held as its
// text alone. The first unknown command or name, wrong number of arguments, bad number, or
// nesting, work or clock past its limit throws ScriptError. The text must outlive the reader.
class CommandReader {
public:
    explicit CommandReader(std::string_view text, const Limits& limits = {});
    ~CommandReader();
    CommandReader(const CommandReader&) = delete;
    CommandReader& operator=(const CommandReader&) = delete;

    // The next command, or nothing at the end of the file.
    std::unique_ptr<const Command> next();
    // The next command read, checked and let go; false at the end of the file.
    bool skip();

private:
    ScriptReader lines_;
    ScriptLine line_;
    std::unique_ptr<Parser> parser_;
};

// The whole file checked before anything of it runs: every line and every limit, and that it has
// a command at all (a file that checks nothing must not pass). Throws ScriptError.
void checkScript(std::string_view text, const Limits& limits = {});

// A text as the script would write it in quotes.
std::string quoted(const std::string& text);
// A box as its `box` line would describe it.
std::string describeBox(const std::string& text, const std::string& caption, kuflomat::Icon icon);

}  // namespace scenario
