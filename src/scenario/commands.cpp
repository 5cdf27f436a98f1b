#include "commands.h"

#include "box_limit.h"
#include "decimal.h"
#include "errors.h"
#include "messages.h"

#include <charconv>
#include <limits>
#include <map>
#include <span>

namespace scenario {
namespace {

// The commands by what they act on, each family parsed on its own.
enum class Family { SetUp, Player, Time, Boxes, Checks, Repeat };

struct Grammar {
    Verb verb;
    Family family;
    std::size_t minArguments;
    std::size_t maxArguments;
};

const std::map<std::string, Grammar>& grammar()
{
    constexpr std::size_t kAny = std::numeric_limits<std::size_t>::max();
    static const std::map<std::string, Grammar> table = {
        {"separator", {Verb::Separator, Family::SetUp, 1, 1}},
        {"clock", {Verb::Clock, Family::SetUp, 1, 1}},
        {"clock-for-roll", {Verb::ClockForRoll, Family::SetUp, 2, kAny}},
        {"set", {Verb::Set, Family::SetUp, 2, 2}},
        {"roll", {Verb::Roll, Family::SetUp, 1, kAny}},
        {"repeat", {Verb::Repeat, Family::Repeat, 2, kAny}},
        {"type", {Verb::Type, Family::Player, 2, 2}},
        {"click", {Verb::Click, Family::Player, 1, 1}},
        {"check", {Verb::Check, Family::Player, 2, 2}},
        {"slide", {Verb::Slide, Family::Player, 2, 2}},
        {"closebox", {Verb::CloseBox, Family::Player, 1, 1}},
        {"tick", {Verb::Tick, Family::Time, 1, 1}},
        {"advance", {Verb::Advance, Family::Time, 1, 1}},
        {"pause", {Verb::Pause, Family::Time, 0, 0}},
        {"resume", {Verb::Resume, Family::Time, 0, 0}},
        {"box", {Verb::Box, Family::Boxes, 1, 3}},
        {"ok", {Verb::Ok, Family::Boxes, 0, 0}},
        {"autook", {Verb::AutoOk, Family::Boxes, 1, 1}},
        {"expect", {Verb::Expect, Family::Checks, 2, 2}},
    };
    return table;
}

std::size_t countUtf8Characters(const std::string& text)
{
    std::size_t count = 0;
    for (const char c : text)
        if ((static_cast<unsigned char>(c) >> 6) != 0x2)
            ++count;
    return count;
}

using Words = std::span<const std::string>;

// The words a line may keep: past its repeats (each "repeat" and its count), its command's name
// and as many arguments as the command takes at most. Asked again as the line grows, it goes on
// from where it stopped, so that a long chain of repeats is read in one pass.
class LineWords {
public:
    std::size_t operator()(Words words)
    {
        if (words.empty())
            start_ = 0;
        while (start_ < words.size() && words[start_] == "repeat")
            start_ += 2;
        if (start_ >= words.size())
            return start_ + 1;
        const auto found = grammar().find(words[start_]);
        if (found == grammar().end())
            return words.size();  // an unknown command: its name is all its error needs
        const std::size_t arguments = found->second.maxArguments;
        return arguments > std::numeric_limits<std::size_t>::max() - start_ - 1 ? arguments : start_ + 1 + arguments;
    }

private:
    std::size_t start_ = 0;
};

}  // namespace

class Parser {
public:
    explicit Parser(const Limits& limits) : limits_(limits) {}
    // A whole line, also checked against what the lines before it left open.
    Command parseLine(const ScriptLine& line);

private:
    Command parse(int line, Words words);
    [[noreturn]] void reject(const std::string& message) const { throw ScriptError{line_, message}; }
    const Grammar& grammarOf(Words words) const;
    Command parseRepeat(int line, Words words);
    void parseSetUp(Command& c, Words words);
    void parseClockForRoll(Command& c, Words args);
    void parsePlayer(Command& c, Words words);
    void parseTime(Command& c, Words words);
    void parseBoxes(Command& c, Words words);
    void parseCheck(Command& c, Words words);
    [[noreturn]] void rejectName(Words words, const std::string& name) const;
    kuflomat::Extended settableNumber(const SettableValue& settable, const std::string& word) const;
    kuflomat::Icon iconNamed(const std::string& word) const;
    void followNesting(const Command& command);
    void followWork(const Command& command);
    void followClock(const Command& command);
    std::int64_t integer(const std::string& word, std::int64_t min, std::int64_t max) const;
    bool onOff(const std::string& word) const;
    std::string expectedText(const ReadableValue& value, const std::string& word) const;
    kuflomat::Extended moneyNumber(const std::string& word) const;

    const Limits limits_;
    int line_ = 0;
    // The words of the line past those kept, which count for its arity all the same.
    std::size_t unkeptWords_ = 0;
    // Followed through the file, so that money given to `set` can be read with the separator of
    // its moment.
    std::string separator_ = ",";
    // The boxes open at this point of the file with the bytes of their texts, and the work and
    // virtual time that all lines so far add up to.
    std::vector<std::int64_t> openBoxBytes_;
    std::int64_t openTextBytes_ = 0;
    WorkBudget work_{limits_.work, "the commands add up to"};
    std::int64_t advancedMs_ = 0;
};

std::int64_t Parser::integer(const std::string& word, std::int64_t min, std::int64_t max) const
{
    std::int64_t value = 0;
    const char* end = word.data() + word.size();
    const auto [stop, error] = std::from_chars(word.data(), end, value);
    if (word.empty() || error != std::errc() || stop != end)
        reject("bad number " + quoted(word));
    if (value < min || value > max)
        reject("number " + word + " out of range " + std::to_string(min) + ".." + std::to_string(max));
    return value;
}

bool Parser::onOff(const std::string& word) const
{
    if (word != "on" && word != "off")
        reject("expected on or off, found " + quoted(word));
    return word == "on";
}

kuflomat::Extended Parser::moneyNumber(const std::string& word) const
{
    for (const std::string& separator : {separator_, std::string(".")}) {
        try {
            return kuflomat::textToFloat(word, separator);
        } catch (const kuflomat::ConvertError&) {
        }
    }
    reject("bad number " + quoted(word));
}

std::string Parser::expectedText(const ReadableValue& value, const std::string& word) const
{
    switch (value.kind) {
    case ValueKind::Integer:
        return std::to_string(
            integer(word, std::numeric_limits<std::int64_t>::min(), std::numeric_limits<std::int64_t>::max()));
    case ValueKind::YesNo:
        if (word != "yes" && word != "no")
            reject("expected yes or no, found " + quoted(word));
        return word;
    case ValueKind::Money:
    case ValueKind::Text:
        return word;
    }
    return word;
}

// The command's grammar, once its name and argument count are checked.
const Grammar& Parser::grammarOf(Words words) const
{
    const auto found = grammar().find(words.front());
    if (found == grammar().end())
        reject("unknown command " + quoted(words.front()));
    const Grammar& rule = found->second;
    const std::size_t count = words.size() - 1 + unkeptWords_;
    if (count < rule.minArguments || count > rule.maxArguments) {
        const std::string wanted = rule.minArguments == rule.maxArguments ? std::to_string(rule.minArguments)
                                   : rule.maxArguments == std::numeric_limits<std::size_t>::max()
                                       ? "at least " + std::to_string(rule.minArguments)
                                       : std::to_string(rule.minArguments) + " to " + std::to_string(rule.maxArguments);
        reject(words.front() + " takes " + wanted + " argument(s), found " + std::to_string(count));
    }
    return rule;
}

// `repeat N repeat M ... COMMAND`: the counts multiply into one repeat of COMMAND, read in one
// pass over the line, so that a long chain of repeats costs no more than its words.
Command Parser::parseRepeat(int line, Words words)
{
    std::int64_t times = 1;
    while (words.front() == "repeat") {
        grammarOf(words);
        times = saturatingProduct(times, integer(words[1], 0, std::numeric_limits<std::int32_t>::max()));
        words = words.subspan(2);
    }
    auto repeated = std::make_shared<Command>(parse(line, words));
    line_ = line;
    if (repeated->verb == Verb::Box || repeated->verb == Verb::Ok)
        reject("repeat cannot repeat " + words.front());
    Command c;
    c.line = line;
    c.verb = Verb::Repeat;
    c.number = times;
    c.repeated = std::move(repeated);
    return c;
}

Command Parser::parse(int line, Words words)
{
    line_ = line;
    const Grammar& rule = grammarOf(words);
    Command c;
    c.line = line;
    c.verb = rule.verb;
    switch (rule.family) {
    case Family::SetUp:
        parseSetUp(c, words);
        break;
    case Family::Player:
        parsePlayer(c, words);
        break;
    case Family::Time:
        parseTime(c, words);
        break;
    case Family::Boxes:
        parseBoxes(c, words);
        break;
    case Family::Checks:
        parseCheck(c, words);
        break;
    case Family::Repeat:
        return parseRepeat(line, words);
    }
    return c;
}

void Parser::rejectName(Words words, const std::string& name) const
{
    reject("unknown name " + quoted(name) + " for " + words.front());
}

// What the game is set to before the player acts: its separator, clock, values and dice.
void Parser::parseSetUp(Command& c, Words words)
{
    const Words args = words.subspan(1);
    switch (c.verb) {
    case Verb::Separator:
        if (countUtf8Characters(args[0]) != 1)
            reject("the separator is one character, found " + quoted(args[0]));
        c.text = args[0];
        separator_ = args[0];
        break;
    case Verb::Clock:
        c.number = integer(args[0], 0, std::numeric_limits<std::int64_t>::max() / 2);
        break;
    case Verb::Set:
        c.name = args[0];
        c.settable = settableNamed(args[0]);
        if (c.settable == nullptr)
            rejectName(words, args[0]);
        c.value = settableNumber(*c.settable, args[1]);
        break;
    case Verb::Roll:
        for (const std::string& r : args)
            c.rolls.push_back(static_cast<std::int32_t>(integer(r, 0, std::numeric_limits<std::int32_t>::max())));
        break;
    case Verb::ClockForRoll:
        parseClockForRoll(c, args);
        break;
    default:
        break;
    }
}

// `clock-for-roll N R [N R]... [in MS]`: each die of N faces (Roll(N)) to give R, from the draw
// made now or MS from now.
void Parser::parseClockForRoll(Command& c, Words args)
{
    if (args.size() >= 2 && args[args.size() - 2] == "in") {
        c.number = integer(args.back(), 0, limits_.virtualMs);
        args = args.first(args.size() - 2);
    }
    if (args.empty() || args.size() % 2 != 0)
        reject("clock-for-roll takes pairs of faces and roll, then optionally in and milliseconds");
    for (std::size_t i = 0; i < args.size(); i += 2) {
        const auto faces = integer(args[i], 1, std::numeric_limits<std::int32_t>::max());
        c.rolls.push_back(static_cast<std::int32_t>(faces));
        c.rolls.push_back(static_cast<std::int32_t>(integer(args[i + 1], 0, faces - 1)));
    }
}

kuflomat::Extended Parser::settableNumber(const SettableValue& settable, const std::string& word) const
{
    switch (settable.kind) {
    case ValueKind::Money:
        return moneyNumber(word);
    case ValueKind::Integer:
        return kuflomat::Extended::fromInteger(integer(word, settable.min, settable.max));
    case ValueKind::YesNo:
        if (word != "yes" && word != "no")
            reject("expected yes or no, found " + quoted(word));
        return word == "yes" ? 1 : 0;
    case ValueKind::Text:
        break;
    }
    return 0;
}

// What the player does to the windows: types, clicks, checks, slides and closes.
void Parser::parsePlayer(Command& c, Words words)
{
    const Words args = words.subspan(1);
    bool known = true;
    switch (c.verb) {
    case Verb::Type: {
        const std::optional<int> field = priceFieldNamed(args[0]);
        known = field.has_value();
        c.number = field.value_or(0);
        c.text = kuflomat::fieldTextOf(args[1]);
        break;
    }
    case Verb::Click:
        c.click = clickTargetNamed(args[0]);
        known = c.click != nullptr;
        break;
    case Verb::Check:
        c.checkBox = checkBoxNamed(args[0]);
        known = c.checkBox != nullptr;
        if (known)
            c.on = onOff(args[1]);
        break;
    case Verb::Slide:
        c.slider = sliderNamed(args[0]);
        known = c.slider != nullptr;
        if (known)
            c.number = integer(args[1], c.slider->min, c.slider->max);
        break;
    case Verb::CloseBox: {
        const std::optional<Window> window = windowNamed(args[0]);
        known = window.has_value();
        c.window = window.value_or(&layout::kMainForm);
        break;
    }
    default:
        break;
    }
    if (!known)
        rejectName(words, args[0]);
    c.name = args[0];
}

// The timers: one tick now, the virtual clock moved on, or every timer held still and let go.
void Parser::parseTime(Command& c, Words words)
{
    const Words args = words.subspan(1);
    if (c.verb == Verb::Pause || c.verb == Verb::Resume)
        return;
    if (c.verb == Verb::Advance) {
        c.number = integer(args[0], 0, std::numeric_limits<std::int64_t>::max());
        return;
    }
    const std::optional<TimerId> timer = timerNamed(args[0]);
    if (!timer)
        rejectName(words, args[0]);
    c.timer = *timer;
}

// The message boxes: the one expected, its OK, and whether they are answered unseen.
void Parser::parseBoxes(Command& c, Words words)
{
    const Words args = words.subspan(1);
    if (c.verb == Verb::AutoOk) {
        c.on = onOff(args[0]);
        return;
    }
    if (c.verb != Verb::Box)
        return;
    c.text = args[0];
    c.caption = args.size() > 1 ? args[1] : kuflomat::kAppTitle;
    if (args.size() > 2)
        c.icon = iconNamed(args[2]);
}

kuflomat::Icon Parser::iconNamed(const std::string& word) const
{
    if (word == "info")
        return kuflomat::Icon::Information;
    if (word == "warning")
        return kuflomat::Icon::Warning;
    if (word == "stop")
        return kuflomat::Icon::Stop;
    reject("unknown icon " + quoted(word) + " (info, warning, stop)");
}

// `expect NAME VALUE`: what the game must show or hold at this point.
void Parser::parseCheck(Command& c, Words words)
{
    const Words args = words.subspan(1);
    c.name = args[0];
    c.readable = readableNamed(args[0]);
    if (c.readable == nullptr)
        rejectName(words, args[0]);
    c.text = expectedText(*c.readable, args[1]);
}

Command Parser::parseLine(const ScriptLine& line)
{
    unkeptWords_ = line.wordCount - line.words.size();
    Command command = parse(line.number, line.words);
    followNesting(command);
    followWork(command);
    followClock(command);
    return command;
}

// Every box that opens runs the commands after its `box` line nested, until its `ok`: the boxes open
// at a line are the `box` lines before it without their `ok`. A script keeps open as many as the
// desktop lets wait. Each open box holds the script's commands in a nested call: measured on the
// day tick's warning, 0.9 KB of stack a box natively, and in WebAssembly 0.5 KB of the module's own
// stack and 1.2 KB of node's, which the runner for node gives a worker of 16 MB.
void Parser::followNesting(const Command& command)
{
    if (command.verb == Verb::Box) {
        if (openBoxBytes_.size() == static_cast<std::size_t>(toolkit::kMaxOpenBoxes))
            reject("boxes nested deeper than " + std::to_string(toolkit::kMaxOpenBoxes));
        const auto bytes = static_cast<std::int64_t>(command.text.size() + command.caption.size());
        openBoxBytes_.push_back(bytes);
        openTextBytes_ += bytes;
        if (openTextBytes_ > kMaxOpenBoxBytes)
            reject("the boxes open at once hold more than " + std::to_string(kMaxOpenBoxBytes) + " bytes of text");
    }
    if (command.verb == Verb::Ok && !openBoxBytes_.empty()) {
        openTextBytes_ -= openBoxBytes_.back();
        openBoxBytes_.pop_back();
    }
}

// Each command costs its work once, or as often as its repeat says.
void Parser::followWork(const Command& command)
{
    work_.spend(commandWork(command), line_);
}

// Only `advance` moves the virtual clock, by at most its argument each time it runs.
void Parser::followClock(const Command& command)
{
    const Command& moving = command.verb == Verb::Repeat ? *command.repeated : command;
    if (moving.verb != Verb::Advance)
        return;
    const std::int64_t ms =
        command.verb == Verb::Repeat ? saturatingProduct(command.number, moving.number) : moving.number;
    advancedMs_ = ms > limits_.virtualMs - advancedMs_ ? limits_.virtualMs + 1 : advancedMs_ + ms;
    if (advancedMs_ > limits_.virtualMs)
        reject("the advances add up to more than " + std::to_string(limits_.virtualMs) + " ms");
}

namespace {

const char* iconName(kuflomat::Icon icon)
{
    switch (icon) {
    case kuflomat::Icon::Information:
        return "info";
    case kuflomat::Icon::Warning:
        return "warning";
    case kuflomat::Icon::Stop:
        return "stop";
    }
    return "?";
}

}  // namespace

CommandReader::CommandReader(std::string_view text, const Limits& limits)
    : lines_(text), parser_(std::make_unique<Parser>(limits))
{
}

CommandReader::~CommandReader() = default;

std::unique_ptr<const Command> CommandReader::next()
{
    if (!lines_.next(line_, LineWords()))
        return nullptr;
    return std::make_unique<const Command>(parser_->parseLine(line_));
}

bool CommandReader::skip()
{
    if (!lines_.next(line_, LineWords()))
        return false;
    parser_->parseLine(line_);
    return true;
}

std::int64_t commandWork(const Command& command)
{
    switch (command.verb) {
    case Verb::Repeat:
        return saturatingProduct(command.number, commandWork(*command.repeated));
    case Verb::Roll:
        return static_cast<std::int64_t>(command.rolls.size());
    case Verb::Type:
        return 1 + static_cast<std::int64_t>(command.text.size());
    case Verb::Box:
        return 1 + bytesWork(command.text.size() + command.caption.size());
    case Verb::Expect:
        return 1 + bytesWork(command.text.size());
    default:
        return 1;
    }
}

void checkScript(std::string_view text, const Limits& limits)
{
    CommandReader reader(text, limits);
    bool any = false;
    while (reader.skip())
        any = true;
    if (!any)
        throw ScriptError{0, "the file holds no command"};
}

std::string quoted(const std::string& text)
{
    std::string out = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\')
            out += '\\';
        if (c == '\n')
            out += "\\n";
        else
            out += c;
    }
    return out + "\"";
}

std::string describeBox(const std::string& text, const std::string& caption, kuflomat::Icon icon)
{
    return "box " + quoted(text) + " " + quoted(caption) + " " + iconName(icon);
}

}  // namespace scenario
