#include "game_record.h"

namespace kuflomat {

void GameCourse::halve() noexcept
{
    // Keeps the first day and every second one after it; shrinking allocates nothing.
    std::size_t kept = 0;
    for (std::size_t i = 0; i < days_.size(); i += 2)
        days_[kept++] = days_[i];
    days_.erase(days_.begin() + static_cast<std::ptrdiff_t>(kept), days_.end());
    stride_ *= 2;
}

}  // namespace kuflomat
