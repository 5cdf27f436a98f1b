#include "runner.h"

namespace scenario {

namespace {

// How far clock-for-roll looks for its second, and the work of each second tried (a draw is
// seeded anew each time, some 400 steps of the generator).
constexpr std::int64_t kClockSearchSeconds = 100'000;
constexpr std::int64_t kSecondTriedWork = 10;

}  // namespace

Runner::Runner(std::string_view script, const Limits& limits)
    : script_(script, limits), work_(limits.work, "the story has done")
{
    session_.host.onBox([this](const Box& box) { boxOpened(box); });
}

void Runner::run()
{
    runCommands(nullptr);
}

void Runner::runCommands(const Command* openBox)
{
    while (const std::unique_ptr<const Command> next = script_.next()) {
        const Command& command = *next;
        currentLine_ = command.line;
        if (command.verb == Verb::Ok) {
            if (openBox == nullptr)
                fail(command.line, "ok with no box open");
            return;
        }
        if (command.verb == Verb::Box)
            fail(command.line,
                 "expected " + describeBox(command.text, command.caption, command.icon) + ", but no box opened");
        execute(command);
        followTimerSettings();
    }
    if (openBox != nullptr)
        fail(openBox->line,
             "the file ends while " + describeBox(openBox->text, openBox->caption, openBox->icon) + " is open");
}

// The box's own message loop: the script's commands run inside it, until its `ok`.
void Runner::boxOpened(const Box& box)
{
    work_.spend(1 + bytesWork(box.text.size() + box.caption.size()), currentLine_);
    if (session_.autoOk)
        return;
    const std::unique_ptr<const Command> next = script_.next();
    if (next == nullptr || next->verb != Verb::Box)
        fail(currentLine_, "unexpected " + describeBox(box.text, box.caption, box.icon));
    const Command& expected = *next;
    if (expected.text != box.text || expected.caption != box.caption || expected.icon != box.icon)
        fail(expected.line, "expected " + describeBox(expected.text, expected.caption, expected.icon) + ", found " +
                                describeBox(box.text, box.caption, box.icon));
    const int openedDuring = currentLine_;
    ++openBoxes_;
    runCommands(&expected);
    --openBoxes_;
    currentLine_ = openedDuring;
}

void Runner::execute(const Command& command)
{
    if (command.verb != Verb::Repeat)
        work_.spend(commandWork(command), command.line);
    kuflomat::Game& game = session_.game;
    switch (command.verb) {
    case Verb::Separator:
        // A new separator has every price text converted again.
        if (command.text != game.decimalSeparator())
            for (std::size_t i = 0; i < static_cast<std::size_t>(kuflomat::kBeerCount); ++i)
                work_.spend(static_cast<std::int64_t>(game.main.prices[i].size()), command.line);
        game.setDecimalSeparator(command.text);
        break;
    case Verb::Clock:
        session_.time.setCalendarStart(command.number);
        break;
    case Verb::ClockForRoll:
        setClockForRoll(command);
        break;
    case Verb::Set:
        command.settable->put(game, command.value);
        break;
    case Verb::Roll:
        for (const std::int32_t r : command.rolls)
            session_.dice.queue(r);
        break;
    case Verb::Repeat:
        for (std::int64_t i = 0; i < command.number; ++i) {
            execute(*command.repeated);
            followTimerSettings();
        }
        break;
    case Verb::Pause:
        session_.time.pause();
        break;
    case Verb::Resume:
        session_.time.resume();
        break;
    case Verb::Advance:
        advance(command.number);
        break;
    case Verb::AutoOk:
        session_.autoOk = command.on;
        break;
    case Verb::Expect:
        expect(command);
        break;
    case Verb::Box:
    case Verb::Ok:
        break;  // the box's own loop deals with these
    default:
        // Once the application is gone, the player has nothing left to act on.
        if (!programOver())
            act(command);
        break;
    }
}

// What the player does to the windows, and a tick outside the timer's schedule.
void Runner::act(const Command& command)
{
    switch (command.verb) {
    case Verb::Type:
        session_.game.setPriceText(static_cast<int>(command.number), command.text);
        break;
    case Verb::Click:
        (*command.click)(session_);
        break;
    case Verb::Check:
        (*command.checkBox)(session_, command.on);
        break;
    case Verb::Slide:
        command.slider->slide(session_, static_cast<int>(command.number));
        break;
    case Verb::CloseBox:
        closeWindow(command.window);
        break;
    case Verb::Tick:
        // A paused timer delivers none.
        if (!session_.time.paused())
            fire(command.timer);
        break;
    default:
        break;
    }
}

// The clock set so that the second of the draw (now, or the command's milliseconds from now) is
// the first one, from the second it would otherwise be, whose draw gives every wanted roll: the
// roll of each die of N faces, Roll(N), is the draw modulo N.
void Runner::setClockForRoll(const Command& command)
{
    VirtualTime& time = session_.time;
    const std::int64_t drawSecondsFromStart = (time.nowMs() + command.number) / 1000;
    const std::int64_t from = time.calendarStart() + drawSecondsFromStart;
    for (std::int64_t second = from; second - from < kClockSearchSeconds; ++second) {
        work_.spend(kSecondTriedWork, command.line);
        const std::int32_t draw = kuflomat::clockSecondDraw(second);
        bool wanted = true;
        for (std::size_t i = 0; i < command.rolls.size() && wanted; i += 2)
            wanted = draw % command.rolls[i] == command.rolls[i + 1];
        if (wanted) {
            time.setCalendarStart(second - drawSecondsFromStart);
            return;
        }
    }
    throw ScriptError{command.line, "no clock second of the " + std::to_string(kClockSearchSeconds) + " from " +
                                        std::to_string(from) + " gives those rolls"};
}

// Fires every timer at each moment it falls due. A handler that opens a box pauses this advance
// there; the box's commands may advance the clock themselves, and this advance then goes on from
// wherever they left it, up to its own end.
void Runner::advance(std::int64_t ms)
{
    const std::int64_t end = session_.time.nowMs() + ms;
    while (!programOver()) {
        const VirtualTime::Due due = session_.time.nextDue();
        if (due.atMs > end)
            break;
        session_.time.moveTo(due.atMs);
        session_.time.fired(due.timer);
        work_.spend(1, currentLine_);
        fire(due.timer);
        followTimerSettings();
    }
    session_.time.moveTo(end);
}

void Runner::fire(TimerId timer)
{
    kuflomat::tick(session_.game, timer);
}

// The close box: no OK effects. Closing the main window is the end of the application.
void Runner::closeWindow(Window window)
{
    if (window != &layout::kMainForm)
        session_.shownDialogs.erase(window);
    else if (!session_.host.mainClosed)
        session_.host.closeMainWindow();
}

void Runner::expect(const Command& command)
{
    const std::string found = command.readable->read(session_);
    work_.spend(bytesWork(found.size()), command.line);
    if (found == command.text)
        return;
    const bool isText = command.readable->kind == ValueKind::Text;
    const auto shown = [isText](const std::string& value) { return isText ? quoted(value) : value; };
    fail(command.line, "expected " + command.name + " " + shown(command.text) + ", found " + shown(found));
}

// The game's settings (the options dialog's speed) set an interval; the timer restarts its wait
// only when it really changes.
void Runner::followTimerSettings()
{
    for (const kuflomat::GameTimer& timer : kuflomat::kTimers)
        if (timer.setting)
            session_.time.setIntervalMs(timer.id, timer.setting(session_.game));
}

}  // namespace scenario
