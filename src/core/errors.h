// The game's exception family and the text of the default exception report.
#pragma once

#include <exception>
#include <memory>
#include <string>

namespace kuflomat {

// Everything the game itself throws derives from this; a handler's guard reports it and the game
// goes on. The message is shared, not copied, by every copy of the exception and by whoever keeps
// it, and it is held with its length: a price text may be long, and may hold a NUL.
class Exception : public std::exception {
public:
    explicit Exception(std::string message) : message_(std::make_shared<const std::string>(std::move(message))) {}
    explicit Exception(std::shared_ptr<const std::string> message) : message_(std::move(message)) {}

    const char* what() const noexcept override { return message_->c_str(); }
    const std::string& message() const noexcept { return *message_; }
    const std::shared_ptr<const std::string>& sharedMessage() const noexcept { return message_; }

private:
    std::shared_ptr<const std::string> message_;
};

// A text that is not a number in the game's decimal grammar.
class ConvertError : public Exception {
public:
    using Exception::Exception;
};

// The text of the default exception report: the message, plus "." when its last character sorts
// after "." (every non-ASCII character does, as its last UTF-8 byte is 0x80 or above).
std::string exceptionReportText(const std::string& message);

}  // namespace kuflomat
