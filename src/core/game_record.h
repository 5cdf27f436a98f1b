// What the game leaves behind: the course of each day and the result of its end. No rule reads
// either; the front ends show them and keep the results.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace kuflomat {

// The standing of both shops at the close of one game day.
struct DayRecord {
    int day;
    float cash;
    int popularity;
    float rivalCash;
    int rivalPopularity;

    friend bool operator==(const DayRecord&, const DayRecord&) = default;
};

// The days of one game, oldest first. A game that runs on past its verdict (a tie on day 365 is
// none) would grow it without end, so past kCapacity every second day is dropped and only every
// second day after that is kept: the whole course stays, at half the detail.
class GameCourse {
public:
    static constexpr std::size_t kCapacity = 1024;

    // In line, and nothing that may raise on the way of a day that is passed over or fits: it
    // runs inside every day tick's guard, where in WebAssembly a call that may raise is a trip
    // through the module's script.
    [[gnu::always_inline]] void record(const DayRecord& day)
    {
        if (skipped_ + 1 < stride_) {
            ++skipped_;
            return;
        }
        skipped_ = 0;
        if (days_.size() == kCapacity)
            halve();
        days_.push_back(day);
    }
    const std::vector<DayRecord>& days() const { return days_; }

private:
    void halve() noexcept;

    std::vector<DayRecord> days_;
    int stride_ = 1;   // one day kept in every stride_
    int skipped_ = 0;  // days passed over since the last one kept
};

// How a game ended, in the order the game can decide it.
enum class Outcome {
    WonVerdict,   // more cash than Drabuł on day 365
    WonBomb,      // the bomb in Drabuł's shop
    LostDebt,     // cash down to the debt limit
    LostPolice,   // caught selling to minors a third time
    LostVerdict,  // less cash than Drabuł on day 365
};

constexpr bool isWin(Outcome outcome)
{
    return outcome == Outcome::WonVerdict || outcome == Outcome::WonBomb;
}

// One ended game as the best-games list keeps it.
struct GameResult {
    std::int64_t endedAt;  // the host's clock, whole seconds since 1970 (UTC)
    Outcome outcome;
    int day;
    float cash;
    float rivalCash;

    friend bool operator==(const GameResult&, const GameResult&) = default;
};

}  // namespace kuflomat
