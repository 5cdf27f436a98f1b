#include "game_record.h"

namespace kuflomat {

void GameCourse::record(const DayRecord& day)
{
    if (skipped_ + 1 < stride_) {
        ++skipped_;
        return;
    }
    skipped_ = 0;
    if (days_.size() == kCapacity) {
        // Keeps the first day and every second one after it.
        std::size_t kept = 0;
        for (std::size_t i = 0; i < days_.size(); i += 2)
            days_[kept++] = days_[i];
        days_.resize(kept);
        stride_ *= 2;
    }
    days_.push_back(day);
}

}  // namespace kuflomat
