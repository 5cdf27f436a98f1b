// The game's exception family and the text of the default exception report.
#pragma once

#include <stdexcept>
#include <string>

namespace kuflomat {

// Everything the game itself throws derives from this; a handler's guard reports it and the game
// goes on.
class Exception : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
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
