/*
 * Appends each box to the log, then drops the oldest from the front until both caps hold, keeping
 * the running text total in step.
 */
#include "message_log.h"

#include <utility>

namespace kuflomat {

namespace {

std::size_t textBytes(const ShownMessage& message)
{
    return message.caption.size() + message.text.size();
}

}  // namespace

void MessageLog::record(ShownMessage message)
{
    // Counted first: the move below may empty the strings.
    textBytes_ += textBytes(message);
    messages_.push_back(std::move(message));
    ++shown_;
    while (messages_.size() > kCapacity || (textBytes_ > kTextCapacity && messages_.size() > 1)) {
        textBytes_ -= textBytes(messages_.front());
        messages_.pop_front();
    }
}

}  // namespace kuflomat
