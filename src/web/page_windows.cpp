/*
 * Turns page events and timer ticks into game actions, and the game's state back into JSON for the
 * page. An event first passes takesInput(), then controlEvent() finds the control's binding and
 * carries it out, which may also open or close a dialog. Changes only set dirty_; flush() later
 * sends the whole state at once, and the event loop calls it before it waits. attach() has to come
 * before events and ticks, as the game and loop pointers are null until then.
 */
#include "page_windows.h"

#include "json.h"

#include "bindings.h"
#include "window_designs.h"

#include "constants.h"
#include "game.h"

#include <algorithm>
#include <cstdlib>
#include <string_view>

namespace web {

namespace {

// Text that does not begin with a number gives 0.
int number(const std::string& text)
{
    return std::atoi(text.c_str());
}

// Builds {"Window":{"control":{"property":value,...},...},...} one property at a time.
class StateWriter {
public:
    // Closes what is still open before starting the next window: after "shown" with one control,
    // the text so far ends in a brace for the control, then a brace and a comma for the window.
    void window(std::string_view name)
    {
        closeControl();
        if (!out_.empty())
            out_ += "},";
        out_ += jsonString(std::string(name)) + ":{";
        firstControl_ = true;
    }
    void text(std::string_view control, const std::string& value) { property(control, "text", jsonString(value)); }
    void value(std::string_view control, int value) { property(control, "value", std::to_string(value)); }
    void flag(std::string_view control, const char* name, bool on) { property(control, name, on ? "true" : "false"); }
    std::string finish()
    {
        closeControl();
        // The two braces close the last window and the whole object, so at least one window must
        // have been started.
        return "{" + out_ + "}}";
    }

private:
    void property(std::string_view control, const char* name, const std::string& value)
    {
        // Properties of one control have to be written one after another: a return to an earlier
        // control would open a second object under the same key, and a JSON parser keeps only the
        // last.
        if (control != control_) {
            closeControl();
            if (!firstControl_)
                out_ += ",";
            out_ += jsonString(std::string(control)) + ":{";
            control_ = control;
            firstControl_ = false;
        } else {
            out_ += ",";
        }
        out_ += jsonString(name) + ":" + value;
    }
    void closeControl()
    {
        if (!control_.empty())
            out_ += "}";
        // An empty name means no control is open. Clearing it lets a control of the same name in
        // the next window start its own object.
        control_.clear();
    }

    std::string out_;
    std::string control_;
    bool firstControl_ = true;
};

}  // namespace

void PageWindows::attach(kuflomat::Game& game, EventLoop& loop)
{
    // Set here and not in the constructor because the loop's constructor itself needs the windows.
    // Only pointers are kept, so both objects must outlive their use here.
    game_ = &game;
    loop_ = &loop;
}

bool PageWindows::takesInput(const std::string& window) const
{
    if (loop_->ended())
        return false;
    // While a dialog is open only that dialog is heard; a main window click queued before the
    // dialog was drawn is dropped.
    if (!dialog_.empty())
        return window == dialog_;
    return window == "MainForm" && mainShown_;
}

void PageWindows::pageEvent(const PageEvent& event)
{
    if (!takesInput(event.window))
        return;  // blocked by a dialog, or gone
    controlEvent(event);
    // Set after the handler returns: it may wait in a box whose nested loop flushes and clears the
    // mark, and what the handler changes after that would otherwise go unsent.
    dirty_ = true;
}

void PageWindows::tick(TimerId timer)
{
    kuflomat::tick(*game_, timer);
}

bool PageWindows::enabled(const std::string& window, const std::string& control) const
{
    // The first matching entry decides, worked out from the game as it is now and not from the
    // state last sent to the page.
    for (const layout::Shown& value : layout::shownValues())
        if (value.property == layout::Property::Enabled && value.control == control && value.window == window)
            return value.flag(*game_, value.argument);
    return true;
}

void PageWindows::controlEvent(const PageEvent& event)
{
    if (event.kind == PageEventKind::Close) {
        // takesInput() has let the event through, so a window other than the main one is the open
        // dialog itself.
        if (event.window == layout::kMainForm.name)
            closeMainWindow();
        else
            hideDialog();  // the close box: none of OK's effects
        return;
    }
    layout::Event kind = layout::Event::Click;
    layout::Input input;
    switch (event.kind) {
    case PageEventKind::Click:
        kind = layout::Event::Click;
        break;
    case PageEventKind::Text:
        kind = layout::Event::Change;
        // Points into the event without copying; the text lasts as long as the caller's event,
        // which covers the whole of run().
        input.text = &event.value;
        break;
    case PageEventKind::Check:
        kind = layout::Event::Check;
        input.value = event.value == "1";
        break;
    case PageEventKind::Slide:
        kind = layout::Event::Slide;
        input.value = number(event.value);
        break;
    default:
        return;
    }
    const layout::Binding* binding = layout::bindingOf(event.window, event.name, kind);
    // The page may send a click before it has drawn a control disabled.
    if (binding == nullptr || (kind == layout::Event::Click && !enabled(event.window, event.name)))
        return;
    // Such a binding ends here: an action, dialog or closing set on it as well would not be
    // carried out.
    if (binding->sitting != layout::Sitting::None) {
        sittingEvent(binding->sitting);
        return;
    }
    if (binding->run != nullptr) {
        // Read before run(), which may show boxes and raise the count.
        const std::size_t boxesBefore = game_->messages.shownCount();
        binding->run(*game_, binding->argument, input);
        pageSay(layout::purchaseNews(*game_, *binding, boxesBefore, pageTranslated));
    }
    if (!binding->opens.empty())
        showDialog(binding->opens);
    if (!binding->shows.empty() && showOwnWindow_)
        showOwnWindow_(binding->shows);
    // Comes last, so a binding that both opens and closes leaves no dialog open.
    if (binding->closes)
        hideDialog();
}

void PageWindows::sittingEvent(layout::Sitting sitting)
{
    switch (sitting) {
    case layout::Sitting::Pause:
        if (timers_.paused())
            timers_.resume(nowMs());
        else
            timers_.pause(nowMs());
        // Sent after the switch, so the page hears the new state. Only timers are held; page
        // events are still handled during a pause.
        pagePaused(timers_.paused());
        break;
    case layout::Sitting::NewGame:
        // A fresh page is a fresh game: every window, the module's whole state and its timers
        // anew, and nothing of this game kept.
        pageAskNewGame(!game_->decided());
        break;
    case layout::Sitting::Messages:
        // Sent first, so that the list is complete when the page shows it.
        sendMessages();
        pageShowMessages();
        break;
    case layout::Sitting::Standing:
        pageSay(layout::standing(*game_, pageTranslated));
        break;
    case layout::Sitting::None:
        break;
    }
}

void PageWindows::sendMessages()
{
    const kuflomat::MessageLog& log = game_->messages;
    if (log.shownCount() == messagesSent_)
        return;
    // With 12 boxes shown, 9 sent and 10 in the log, 3 are fresh and reading starts at index 7. If
    // the log held only 2, the minimum would be 2, which keeps the unsigned start index from
    // wrapping below zero.
    const std::size_t fresh = std::min(log.shownCount() - messagesSent_, log.messages().size());
    std::string json = "[";
    for (std::size_t i = log.messages().size() - fresh; i < log.messages().size(); ++i) {
        const kuflomat::ShownMessage& message = log.messages()[i];
        if (json.size() > 1)
            json += ",";
        json += "{\"day\":" + std::to_string(message.day) + ",\"caption\":" + jsonString(message.caption) +
                ",\"text\":" + jsonString(message.text) + "}";
    }
    json += "]";
    messagesSent_ = log.shownCount();
    pageAddMessages(json);
}

void PageWindows::showDialog(std::string_view window)
{
    // A dialog already open stays; the request for another is ignored, not queued.
    if (dialog_.empty())
        dialog_ = window;
    dirty_ = true;
}

void PageWindows::hideDialog()
{
    dialog_.clear();
    dirty_ = true;
}

void PageWindows::closeMainWindow()
{
    if (!mainShown_)
        return;
    // Hidden and marked before the handler runs: should it wait in a box, the nested loop already
    // sends the window as hidden, refuses its input, and a second close returns above.
    mainShown_ = false;
    dirty_ = true;
    if (const layout::Binding* binding = layout::bindingOf(layout::kMainForm.name, {}, layout::Event::Close))
        binding->run(*game_, binding->argument, {});
}

void PageWindows::stateChanged()
{
    // May be called as often as wanted: setInterval() ignores an unchanged interval, so a running
    // wait is not restarted. Timers without a setting keep their start interval.
    for (const kuflomat::GameTimer& timer : kuflomat::kTimers)
        if (timer.setting)
            timers_.setInterval(timer.id, timer.setting(*game_), nowMs());
    dirty_ = true;
}

void PageWindows::flush()
{
    if (!dirty_ || !game_)
        return;
    // Cleared before the work, so a change marked during the calls below is kept for the next
    // flush.
    dirty_ = false;
    pageSay(tricksNews_.after(*game_, pageTranslated));
    const kuflomat::Game& game = *game_;

    StateWriter state;
    // This first entry is not a window of the design: it names the windows now shown, and a closed
    // dialog is simply left out.
    state.window("shown");
    state.flag("MainForm", "on", mainShown_ && !loop_->ended());
    if (!dialog_.empty())
        state.flag(dialog_.c_str(), "on", true);

    std::string_view window;
    for (const layout::Shown& value : layout::shownValues()) {
        // Relies on the list keeping each window's entries together; a window met again later
        // would repeat its key in the JSON.
        if (value.window != window) {
            window = value.window;
            state.window(window);
        }
        switch (value.property) {
        case layout::Property::Text:
            state.text(value.control, value.text(game, value.argument));
            break;
        case layout::Property::Progress:
        case layout::Property::Position:
            state.value(value.control, value.number(game, value.argument));
            break;
        case layout::Property::Checked:
            state.flag(value.control, "checked", value.flag(game, value.argument));
            break;
        case layout::Property::Enabled:
            state.flag(value.control, "enabled", value.flag(game, value.argument));
            break;
        case layout::Property::Visible:
            state.flag(value.control, "visible", value.flag(game, value.argument));
            break;
        }
    }

    pageShowState(state.finish());
    sendMessages();
}

}  // namespace web
