// Every message box a game has shown, oldest first. No rule reads it; the front ends list it, so
// that a box's text is not lost once the box is closed.
#pragma once

#include <cstddef>
#include <deque>
#include <string>

namespace kuflomat {

struct ShownMessage {
    int day;  // the game day the box opened on
    std::string caption;
    std::string text;  // whole, as the box was given it

    friend bool operator==(const ShownMessage&, const ShownMessage&) = default;
};

class MessageLog {
public:
    // A game that runs on past its verdict (a tie on day 365 decides nothing) shows boxes without
    // end; past this many only the newest are kept, so a long sitting holds a bounded record.
    static constexpr std::size_t kCapacity = 20000;
    // Nor more text than this in all (captions and texts): a conversion report holds its price
    // text whole, up to some 100 KB, and 20000 of them would take 2 GB. The newest is always kept.
    static constexpr std::size_t kTextCapacity = std::size_t{16} << 20;

    void record(ShownMessage message);
    const std::deque<ShownMessage>& messages() const { return messages_; }
    // How many boxes the game has shown, those no longer kept included: a window that follows the
    // log tells from it what is new since it last looked.
    std::size_t shownCount() const { return shown_; }

private:
    std::deque<ShownMessage> messages_;
    std::size_t textBytes_ = 0;
    std::size_t shown_ = 0;
};

}  // namespace kuflomat
