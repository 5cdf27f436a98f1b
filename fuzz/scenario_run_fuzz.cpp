// Whole scenario files through the runner: parsed into commands, and, when cheap enough to play,
// played against a fresh game. The only ways out are a parse error, a reported mismatch or a
// pass; an exception of any other kind, or a sanitizer report, is a fault of the runner or the
// game.
#include "check.h"
#include "commands.h"
#include "runner.h"
#include "script.h"

#include <algorithm>
#include <cstdint>
#include <string>

namespace {

constexpr std::int64_t kBudget = 400'000;  // 100 virtual days
constexpr std::int64_t kTooDear = kBudget + 1;

// Virtual milliseconds and commands that a command costs to play, so that `advance 999999999`
// or `repeat` of it does not turn one input into minutes. Counted up to kTooDear only: nested
// repeats multiply their counts far past any integer.
std::int64_t cost(const scenario::Command& command)
{
    switch (command.verb) {
    case scenario::Verb::Advance:
        return std::min(kTooDear, 1 + command.number);
    case scenario::Verb::Repeat: {
        const std::int64_t each = cost(*command.repeated);
        return command.number > kTooDear / each ? kTooDear : command.number * each;
    }
    default:
        return 1;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    const int physicalLines = static_cast<int>(std::count(text.begin(), text.end(), '\n')) + 1;

    std::vector<scenario::Command> script;
    try {
        script = scenario::parseCommands(scenario::splitScript(text));
    } catch (const scenario::ScriptError& e) {
        require(e.line >= 0 && e.line <= physicalLines, "parse error on a line that does not exist");
        require(!e.message.empty(), "parse error without a message");
        return 0;
    }

    std::int64_t total = 0;
    for (const auto& command : script) {
        require(command.line >= 1 && command.line <= physicalLines, "a command on a line that does not exist");
        total += cost(command);
        if (total > kBudget)
            return 0;
    }

    try {
        scenario::Runner(script).run();
    } catch (const scenario::Failure& failure) {
        require(failure.line >= 0 && failure.line <= physicalLines, "a mismatch on a line that does not exist");
        require(!failure.message.empty(), "a mismatch without a message");
    }
    return 0;
}
