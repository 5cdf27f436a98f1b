// A popularity gauge's value: an integer that stores every assignment clamped to 0..100.
#pragma once

#include <algorithm>

namespace kuflomat {

class ClampedGauge {
public:
    explicit constexpr ClampedGauge(int progress) : progress_(std::clamp(progress, kMin, kMax)) {}

    constexpr int progress() const { return progress_; }
    constexpr void setProgress(int value) { progress_ = std::clamp(value, kMin, kMax); }
    // Every change of popularity: read the current value, add a signed delta, assign the sum.
    constexpr void add(int delta) { setProgress(progress_ + delta); }

private:
    static constexpr int kMin = 0;
    static constexpr int kMax = 100;
    int progress_;
};

}  // namespace kuflomat
