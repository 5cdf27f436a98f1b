// The commands of a scenario, checked and resolved before anything runs.
#pragma once

#include "host.h"
#include "names.h"
#include "script.h"

#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace scenario {

enum class Verb {
    Separator,
    Clock,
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
    Box,
    Ok,
    AutoOk,
    Expect,
};

struct Command {
    int line = 0;
    Verb verb = Verb::Ok;
    std::string name;       // the name as written: set, expect, click, check
    std::string text;       // separator, type, box, expect
    std::string caption;    // box
    kuflomat::Icon icon = kuflomat::Icon::Information;
    std::int64_t number = 0;  // clock, repeat, type (field), slide, advance
    bool on = false;        // check, autook
    std::vector<std::int32_t> rolls;
    long double value = 0;  // set
    const SettableValue* settable = nullptr;
    const ReadableValue* readable = nullptr;
    const Action* click = nullptr;
    const CheckAction* checkBox = nullptr;
    const SlideTarget* slider = nullptr;
    TimerId timer = TimerId::Timer1;
    Window window = Window::Main;
    std::shared_ptr<const Command> repeated;
};

// The most boxes a script may keep open at once; stories need a handful. Each open box holds the
// script's commands in a nested call: measured on the day tick's warning, 0.9 KB of stack a box
// natively, 3 to 4 KB in a sanitizer build (20 times this limit in 8 MB), and in WebAssembly
// under node, whose own stack holds about 400 boxes in an optimised build, 110 in an unoptimised one.
inline constexpr int kMaxOpenBoxes = 100;
// The most virtual time a script may let pass, in one advance or in all together (millions of
// years), so that the clock never overflows.
inline constexpr std::int64_t kMaxVirtualMs = std::numeric_limits<std::int64_t>::max() / 4;

// Every line of the file as a command; the first unknown command or name, wrong number of
// arguments, bad number, or nesting or clock past its limit throws ScriptError.
std::vector<Command> parseCommands(const std::vector<ScriptLine>& lines);

// A text as the script would write it in quotes.
std::string quoted(const std::string& text);
// A box as its `box` line would describe it.
std::string describeBox(const std::string& text, const std::string& caption, kuflomat::Icon icon);

}  // namespace scenario
