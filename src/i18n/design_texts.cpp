// Prints every text of the game's tables as a gettext template: the windows' captions, controls'
// texts and hints, menus and what a screen reader reads, and the life events' boxes. The game's
// other texts (the boxes of src/core/messages.h, the command line) are taken from their sources by
// xgettext; the build joins both into po/kuflomat.pot.
//   kuflomat-texts > design.pot
#include "accessible_names.h"
#include "spoken_news.h"
#include "window_designs.h"

#include "best_games.h"
#include "life_events.h"
#include "messages.h"

#include <iostream>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace {

// A text as a PO string: escaped, and a text of several lines written one line per string.
std::string quoted(std::string_view text)
{
    std::vector<std::string> lines(1);
    for (const char c : text) {
        switch (c) {
        case '"':
            lines.back() += "\\\"";
            break;
        case '\\':
            lines.back() += "\\\\";
            break;
        case '\t':
            lines.back() += "\\t";
            break;
        case '\n':
            lines.back() += "\\n";
            lines.emplace_back();
            break;
        default:
            lines.back() += c;
        }
    }
    if (lines.size() > 1 && lines.back().empty())
        lines.pop_back();
    std::string out = lines.size() > 1 ? "\"\"\n" : "";
    for (std::size_t i = 0; i < lines.size(); ++i)
        out += (i > 0 ? "\n\"" : "\"") + lines[i] + "\"";
    return out;
}

// The context of each text's access key.
constexpr std::string_view kAccessKey = "access key";

struct Entry {
    std::string context;
    std::string text;
    std::vector<std::string> places;
    std::string note;  // for the translator
};

class Template {
public:
    void add(std::string_view text, std::string place, std::string_view context = {})
    {
        if (text.empty() || isNumberOrUnit(text))
            return;
        for (Entry& entry : entries)
            if (entry.text == text && entry.context == context) {
                entry.places.push_back(std::move(place));
                return;
            }
        entries.push_back({std::string(context), std::string(text), {std::move(place)}, {}});
    }

    void addWithNote(std::string_view text, std::string place, std::string_view note)
    {
        add(text, std::move(place));
        entries.back().note = note;
    }

    void print(std::ostream& out) const
    {
        out << "# The texts of Kuflomat; the design's Polish texts are the message ids. Made by the build\n"
               "# from the game's tables and sources (cmake --build build --target pot writes it here);\n"
               "# each language's translations are po/LANG.po.\n"
               "msgid \"\"\nmsgstr \"\"\n\"Content-Type: text/plain; charset=UTF-8\\n\"\n\n";
        for (const Entry& entry : entries) {
            if (entry.context == kAccessKey)
                out << "#. The letter of this text's translation that chooses it from the keyboard: Alt with it\n"
                       "#. presses a dialog's button, alone it chooses an entry of the open menu. Each letter\n"
                       "#. once in its menu and in its dialog.\n";
            else if (!entry.context.empty())
                out << "#. The same text for a player whose locale writes a decimal comma.\n";
            if (!entry.note.empty())
                out << "#. " << entry.note << '\n';
            out << "#:";
            for (const std::string& place : entry.places)
                out << ' ' << place;
            out << '\n';
            if (!entry.context.empty())
                out << "msgctxt " << quoted(entry.context) << '\n';
            out << "msgid " << quoted(entry.text) << "\nmsgstr \"\"\n\n";
        }
    }

private:
    // A start value the game overwrites ("1000 ", "2") or the currency: nothing to translate.
    static bool isNumberOrUnit(std::string_view text)
    {
        if (text == "zł")
            return true;
        for (const char c : text)
            if (!(c >= '0' && c <= '9') && c != ' ' && c != ',' && c != '.')
                return false;
        return true;
    }

    std::vector<Entry> entries;
};

}  // namespace

int main()
{
    Template pot;
    for (const layout::Window* window : layout::kWindows) {
        const std::string name(window->name);
        pot.add(window->caption, name);
        for (const layout::Menu& menu : window->menus) {
            pot.add(menu.text, name + "/" + std::string(menu.name));
            for (const layout::MenuEntry& entry : menu.entries) {
                pot.add(entry.text, name + "/" + std::string(entry.name));
                if (!entry.accessKey.empty())
                    pot.add(entry.text, name + "/" + std::string(entry.name) + ":accessKey", kAccessKey);
            }
        }
        for (const layout::Control& control : window->controls) {
            const std::string place = name + "/" + std::string(control.name);
            if (control.kind != layout::Kind::Edit)
                pot.add(control.text, place);
            if (!control.accessKey.empty())
                pot.add(control.text, place + ":accessKey", kAccessKey);
            pot.add(control.hint, place + ":hint");
            const layout::Accessible read = layout::accessible(*window, control.name);
            pot.add(read.name, place + ":name");
            pot.add(read.description, place + ":description");
            pot.add(read.readAs, place + ":readAs");
        }
    }
    // What a screen reader is told of its own accord, each sentence once.
    pot.addWithNote(layout::kStandingSaid, "spoken",
                    "Said on asking for the game's standing: %1 the player's cash, %2 the day, %3 the player's "
                    "popularity, %4 Drabuł's cash, %5 his popularity.");
    pot.addWithNote(layout::kPurchaseSaid, "spoken",
                    "Said after a purchase: %1 the button's name (as translated), %2 the cash after it.");
    pot.add(layout::kTricksOpenSaid, "spoken");
    // The texts that name the decimal separator, once more for a language whose usual separator is
    // the point: its players whose locale writes a comma read of the comma (the catalogue's lookup
    // takes this context first while the separator is a comma).
    pot.add(kuflomat::kPriceFieldWarning, "messages.h", "decimal comma");
    pot.add(layout::kHelpForm.find("Memo1")->text, "HelpForm/Memo1", "decimal comma");
    for (const kuflomat::LifeEvent& event : kuflomat::kLifeEvents)
        if (event.text != nullptr)
            pot.add(event.text, "life event " + std::to_string(event.roll));
    using kuflomat::Outcome;
    for (const Outcome outcome :
         {Outcome::WonVerdict, Outcome::WonBomb, Outcome::LostDebt, Outcome::LostPolice, Outcome::LostVerdict})
        pot.add(kuflomat::outcomeText(outcome), "best games");
    pot.print(std::cout);
}
