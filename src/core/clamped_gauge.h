// A popularity gauge's value: an integer that stores every assignment clamped to its range.
#pragma once

#include <algorithm>

namespace kuflomat {

class ClampedGauge {
public:
    explicit constexpr ClampedGauge(int progress, int minValue = 0, int maxValue = 100)
        : min_(minValue), max_(maxValue), progress_(std::clamp(progress, minValue, maxValue)) {}

    constexpr int progress() const { return progress_; }
    constexpr void setProgress(int value) { progress_ = std::clamp(value, min_, max_); }
    // Every change of popularity: read the current value, add a signed delta, assign the sum.
    constexpr void add(int delta) { setProgress(progress_ + delta); }

private:
    int min_;
    int max_;
    int progress_;
};

}  // namespace kuflomat
