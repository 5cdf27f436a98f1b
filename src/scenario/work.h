// The work a story costs, so that no file keeps the runner busy for hours: counted over the file
// before it plays, and again as it plays, where the game's own work shows.
#pragma once

#include "script.h"

#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>

namespace scenario {

struct Command;

// The most work a story may ask for. A unit is what the dearest step costs natively, about 0.1 µs:
// a command run or a timer's handler (a day tick), a draw queued, one byte a price field converts
// (long texts convert at up to 0.1 µs a byte), or 64 bytes compared or copied (a box's text, an
// expected value). At the bound a story plays in two or three seconds natively.
inline constexpr std::int64_t kMaxWork = 20'000'000;
inline constexpr std::int64_t kBytesPerUnit = 64;

// Counts that multiply (nested repeats, a repeated advance) stop at the largest number instead of
// overflowing; nothing that large ever finishes playing anyway.
inline std::int64_t saturatingProduct(std::int64_t a, std::int64_t b)
{
    constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
    return a != 0 && b > kMax / a ? kMax : a * b;
}

// The units of copying or comparing `bytes`.
inline std::int64_t bytesWork(std::size_t bytes)
{
    return static_cast<std::int64_t>(bytes / kBytesPerUnit);
}

// The work one run of a command asks for as its line says it: a repeat its command's times its count.
std::int64_t commandWork(const Command& command);

// Work added up against a limit; the first addition past it throws ScriptError on that line.
class WorkBudget {
public:
    explicit WorkBudget(std::int64_t limit, std::string what) : limit_(limit), what_(std::move(what)) {}
    void spend(std::int64_t units, int line)
    {
        used_ = units > limit_ - used_ ? limit_ + 1 : used_ + units;
        if (used_ > limit_)
            throw ScriptError{line, what_ + " more than " + std::to_string(limit_) + " units of work"};
    }

private:
    std::int64_t limit_;
    std::string what_;
    std::int64_t used_ = 0;
};

}  // namespace scenario
