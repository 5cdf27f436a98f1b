// The names a scenario may use, each with what it does or reads. Names of the main window may also
// be written with "Main." in front.
#pragma once

#include "session.h"
#include "virtual_time.h"

#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <string>

namespace scenario {

std::optional<Window> windowNamed(const std::string& name);
std::optional<TimerId> timerNamed(const std::string& name);

// A button or menu entry: its effect, including the dialog it shows or closes.
using Action = std::function<void(Session&)>;
const Action* clickTargetNamed(const std::string& name);

// A check box: sets its state.
using CheckAction = std::function<void(Session&, bool)>;
const CheckAction* checkBoxNamed(const std::string& name);

// A track bar: sets its position, which the script gives within the bar's range.
struct SlideTarget {
    std::function<void(Session&, int)> slide;
    int min;
    int max;
};
const SlideTarget* sliderNamed(const std::string& name);

// Price fields Edit1..Edit13: the field's number, or nothing.
std::optional<int> priceFieldNamed(const std::string& name);

enum class ValueKind {
    Money,  // a number in the game's decimal grammar; read as money text
    Integer,
    YesNo,
    Text,
};

struct SettableValue {
    ValueKind kind;
    // Yes/no arrive as 1/0; money as the converted number, which the setter stores as money.
    std::function<void(kuflomat::Game&, kuflomat::Extended)> put;
    // An integer's values that the game itself can hold; `set` refuses the others.
    std::int64_t min = std::numeric_limits<std::int32_t>::min();
    std::int64_t max = std::numeric_limits<std::int32_t>::max();
};
const SettableValue* settableNamed(const std::string& name);

struct ReadableValue {
    ValueKind kind;
    // The value as the script writes it: money text, a decimal integer, yes/no, or the text.
    std::function<std::string(const Session&)> read;
};
const ReadableValue* readableNamed(const std::string& name);

}  // namespace scenario
