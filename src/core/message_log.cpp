#include "message_log.h"

#include <utility>

namespace kuflomat {

void MessageLog::record(ShownMessage message)
{
    if (messages_.size() == kCapacity)
        messages_.pop_front();
    messages_.push_back(std::move(message));
    ++shown_;
}

}  // namespace kuflomat
