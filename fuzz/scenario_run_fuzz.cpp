// Whole scenario files through the runner: checked against its limits, and, when within them,
// played against a fresh game. The only ways out are a parse error or a refusal, a reported
// mismatch or a pass; an exception of any other kind, or a sanitizer report, is a fault of the
// runner or the game. The runner's own bounds, made small here, keep every input cheap to play.
#include "check.h"
#include "commands.h"
#include "runner.h"
#include "script.h"

#include <algorithm>
#include <cstdint>
#include <string>

namespace {

// 100 virtual days and a little work: an input plays in milliseconds, and the inputs that ask for
// more meet the runner's refusal of them, before or while they play.
constexpr scenario::Limits kLimits{.work = 400'000, .virtualMs = 400'000};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    const int physicalLines = static_cast<int>(std::count(text.begin(), text.end(), '\n')) + 1;

    try {
        scenario::checkScript(text, kLimits);
    } catch (const scenario::ScriptError& e) {
        require(e.line >= 0 && e.line <= physicalLines, "parse error on a line that does not exist");
        require(!e.message.empty(), "parse error without a message");
        return 0;
    }

    try {
        scenario::Runner(text, kLimits).run();
    } catch (const scenario::ScriptError& e) {
        // Only the work the game itself does shows as it plays; what the file says was checked.
        require(e.message.find("the story has done") == 0 || e.message.starts_with("no clock second"),
                "a file that was checked is refused as it plays: " + e.message);
        require(e.line > 0 && e.line <= physicalLines, "a refusal on a line that does not exist");
    } catch (const scenario::Failure& failure) {
        require(failure.line >= 0 && failure.line <= physicalLines, "a mismatch on a line that does not exist");
        require(!failure.message.empty(), "a mismatch without a message");
    }
    return 0;
}
