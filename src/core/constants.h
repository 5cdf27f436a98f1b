// The fixed numbers of the game.
#pragma once

#include <array>

namespace kuflomat {

// The timers and their starting intervals, in milliseconds.
inline constexpr int kDayTickMs = 4000;          // main window Timer1
inline constexpr int kLifeEventStartMs = 20000;  // main window Timer2, until the options change it
inline constexpr int kAttackTickMs = 40000;      // main window Timer3
inline constexpr int kRivalTickMs = 1000;        // rival window Timer1

// Game speed: the track bar's position 1 (fast) .. 10 (slow) selects Timer2's interval.
inline constexpr std::array<int, 10> kLifeEventIntervals = {5000,  9000,  13000, 17000, 20000,
                                                            24000, 28000, 32000, 36000, 40000};
inline constexpr int kTrackMin = 1;
inline constexpr int kTrackMax = 10;

// The maker's web address; the project has no home page yet, so this is a reserved one.
inline constexpr const char* kMakerUrl = "https://kuflomat.example/";

// The hint delay the main window sets for the whole application.
inline constexpr int kHintDelayMs = 500;

}  // namespace kuflomat
