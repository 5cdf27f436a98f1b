#include "page_windows.h"

#include "json.h"

#include "assortment.h"
#include "constants.h"
#include "game.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace web {

namespace {

int number(const std::string& text) { return std::atoi(text.c_str()); }

// "Button7" -> 7 when `name` is `prefix` and a number; else 0.
int numbered(const std::string& name, const char* prefix)
{
    const std::size_t length = std::strlen(prefix);
    if (name.compare(0, length, prefix) != 0 || name.size() == length)
        return 0;
    for (std::size_t i = length; i < name.size(); ++i)
        if (name[i] < '0' || name[i] > '9')
            return 0;
    return number(name.substr(length));
}

// Builds {"Window":{"control":{"property":value,...},...},...} one property at a time.
class StateWriter {
public:
    void window(const char* name)
    {
        closeControl();
        if (!out_.empty())
            out_ += "},";
        out_ += jsonString(name) + ":{";
        firstControl_ = true;
    }
    void text(const char* control, const std::string& value) { property(control, "text", jsonString(value)); }
    void value(const char* control, int value) { property(control, "value", std::to_string(value)); }
    void flag(const char* control, const char* name, bool on) { property(control, name, on ? "true" : "false"); }
    std::string finish()
    {
        closeControl();
        return "{" + out_ + "}}";
    }

private:
    void property(const std::string& control, const char* name, const std::string& value)
    {
        if (control != control_) {
            closeControl();
            if (!firstControl_)
                out_ += ",";
            out_ += jsonString(control) + ":{";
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
        control_.clear();
    }

    std::string out_;
    std::string control_;
    bool firstControl_ = true;
};

}  // namespace

void PageWindows::attach(kuflomat::Game& game, EventLoop& loop)
{
    game_ = &game;
    loop_ = &loop;
}

bool PageWindows::takesInput(const std::string& window) const
{
    if (loop_->ended())
        return false;
    if (!dialog_.empty())
        return window == dialog_;
    return window == "MainForm" && mainShown_;
}

void PageWindows::pageEvent(const PageEvent& event)
{
    if (!takesInput(event.window))
        return;  // blocked by a dialog, or gone
    if (event.window == "MainForm")
        mainWindowEvent(event);
    else
        dialogEvent(event);
    dirty_ = true;
}

void PageWindows::tick(TimerId timer)
{
    kuflomat::tick(*game_, timer);
}

void PageWindows::mainWindowEvent(const PageEvent& event)
{
    kuflomat::Game& game = *game_;
    const std::string& name = event.name;
    if (event.kind == PageEventKind::Text) {
        const int field = numbered(name, "Edit");
        if (field >= 1 && field <= kuflomat::kBeerCount)
            game.setPriceText(field, event.value);
        return;
    }
    if (event.kind == PageEventKind::Close) {
        closeMainWindow();
        return;
    }
    if (event.kind != PageEventKind::Click)
        return;
    if (name == "Button1" || name == "Reklama1")
        showDialog("ReklamaForm");
    else if (name == "Button2" || name == "POMOC2")
        showDialog("HelpForm");
    else if (name == "Button3")
        showDialog("PrzeciwnikForm");
    else if (name == "Button4" && game.main.tricksEnabled)
        showDialog("TipsForm");
    else if (name == "Button5" || name == "Lokal1")
        showDialog("LokalForm");
    else if (name == "Opcje1")
        showDialog("OpcjeForm");
    else if (name == "Ebat1")
        showDialog("AboutForm");
    else if (name == "Zakocz1")
        game.Zakocz1Click();
    else if (name == "OdwiedwInternecie1")
        game.OdwiedwInternecie1Click();
}

void PageWindows::dialogEvent(const PageEvent& event)
{
    kuflomat::Game& game = *game_;
    const std::string& window = event.window;
    const std::string& name = event.name;
    if (event.kind == PageEventKind::Close) {
        hideDialog();  // the close box: none of OK's effects
        return;
    }
    if (event.kind == PageEventKind::Check) {
        const bool checked = event.value == "1";
        if (window == "ReklamaForm" && name == "CheckBox1")
            game.setSellToMinors(checked);
        else if (window == "OpcjeForm" && name == "CheckBox1")
            game.setShowPicture(checked);
        return;
    }
    if (event.kind == PageEventKind::Slide) {
        if (window == "OpcjeForm" && name == "track")
            game.setTrackPosition(number(event.value));
        return;
    }
    if (event.kind != PageEventKind::Click)
        return;

    const int button = numbered(name, "Button");
    if (window == "ReklamaForm") {
        if (button >= 2 && button <= 7) {
            game.ReklamaCampaignClick(button);
        } else if (button == 1) {
            game.ReklamaButton1Click();
            hideDialog();
        }
    } else if (window == "LokalForm") {
        if (button == 1)
            game.LokalButton1Click();
        else if (button == 2)
            game.LokalButton2Click();
        else if (button == 3)
            game.LokalButton3Click();
        else if (button == 4)
            hideDialog();
    } else if (window == "TipsForm") {
        if (button == 6)
            hideDialog();
        else if (button >= 1 && button <= 9)
            game.TipsButtonClick(button);
    } else if (window == "OpcjeForm") {
        if (button == 1) {
            game.OpcjeButton1Click();
            hideDialog();
        }
    } else if (window == "AboutForm") {
        if (name == "Label6")
            game.AboutLabel6Click();
        else if (button == 1)
            hideDialog();
    } else if (window == "HelpForm" || window == "PrzeciwnikForm") {
        if (button == 1)
            hideDialog();
    }
}

void PageWindows::showDialog(const char* window)
{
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
    mainShown_ = false;
    dirty_ = true;
    game_->FormClose();
}

void PageWindows::stateChanged()
{
    for (const kuflomat::GameTimer& timer : kuflomat::kTimers)
        if (timer.setting)
            timers_.setInterval(timer.id, timer.setting(*game_), nowMs());
    dirty_ = true;
}

void PageWindows::flush()
{
    if (!dirty_ || !game_)
        return;
    dirty_ = false;
    const kuflomat::Game& game = *game_;

    StateWriter state;
    state.window("shown");
    state.flag("MainForm", "on", mainShown_ && !loop_->ended());
    if (!dialog_.empty())
        state.flag(dialog_.c_str(), "on", true);

    state.window("MainForm");
    state.text("lKasa", game.main.lKasa);
    state.text("lDnie", game.main.lDnie);
    state.value("fame", game.main.fame.progress());
    state.flag("Button4", "enabled", game.main.tricksEnabled);
    state.flag("Image1", "visible", game.main.image1Visible);
    for (int row = 1; row <= kuflomat::kBeerCount; ++row)
        state.text(("Edit" + std::to_string(row)).c_str(), game.main.prices[row - 1]);

    state.window("PrzeciwnikForm");
    state.text("lKasa_drabul", game.przeciwnik.lKasa_drabul);
    state.value("popularnosc_drabul", game.przeciwnik.popularnosc_drabul.progress());

    state.window("ReklamaForm");
    state.flag("CheckBox1", "checked", game.reklama.sellToMinors);

    state.window("OpcjeForm");
    state.value("track", game.opcje.trackPosition);
    state.flag("CheckBox1", "checked", game.opcje.showPicture);

    state.window("LokalForm");
    state.flag("sklep1", "visible", game.lokal.sklep1Visible);
    state.flag("sklep2", "visible", game.lokal.sklep2Visible);
    state.flag("sklep3", "visible", game.lokal.sklep3Visible);

    pageShowState(state.finish());
}

}  // namespace web
