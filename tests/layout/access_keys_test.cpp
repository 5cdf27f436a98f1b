// Every access key chooses one thing, in every language: each letter stands in its text (as the
// player reads it) and is once in its menu, once among its window's buttons; a menu's letters
// leave the menu titles' own Alt keys alone only in the main window, whose buttons have none.
#include "access_keys.h"
#include "catalogue.h"
#include "window_designs.h"

#include <QDir>

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <string>
#include <vector>

namespace {

struct Keyed {
    std::string_view text;
    std::string_view letter;
    std::string where;
};

// The faults of one group of keyed texts in the chosen language: a text that lost its letter, or
// a letter that chooses two of them.
std::vector<std::string> faultsOf(const std::vector<Keyed>& group)
{
    std::vector<std::string> faults;
    std::map<std::string, std::string> taken;
    for (const Keyed& keyed : group) {
        const std::string text = i18n::translatedUtf8(keyed.text);
        const std::string key = i18n::accessKey(keyed.text, keyed.letter).toStdString();
        if (key.empty() || layout::accessKeyAt(text, key) == std::string_view::npos) {
            faults.push_back(keyed.where + ": \"" + text + "\" has no letter \"" + key + "\"");
            continue;
        }
        const auto [at, fresh] = taken.emplace(layout::foldedAccessKey(key), keyed.where);
        if (!fresh)
            faults.push_back(keyed.where + ": \"" + key + "\" chooses " + at->second + " already");
    }
    return faults;
}

std::vector<std::string> faultsInTheChosenLanguage()
{
    std::vector<std::string> faults;
    for (const layout::Window* window : layout::kWindows) {
        const std::string name(window->name);
        for (const layout::Menu& menu : window->menus) {
            std::vector<Keyed> entries;
            for (const layout::MenuEntry& entry : menu.entries)
                if (!entry.separator() && !entry.accessKey.empty())
                    entries.push_back({entry.text, entry.accessKey, name + "/" + std::string(entry.name)});
            const std::vector<std::string> found = faultsOf(entries);
            faults.insert(faults.end(), found.begin(), found.end());
        }
        std::vector<Keyed> buttons;
        for (const layout::Control& control : window->controls)
            if (!control.accessKey.empty())
                buttons.push_back({control.text, control.accessKey, name + "/" + std::string(control.name)});
        if (!window->menus.empty() && !buttons.empty())
            faults.push_back(name + ": buttons with access keys beside a menu bar's Alt keys");
        const std::vector<std::string> found = faultsOf(buttons);
        faults.insert(faults.end(), found.begin(), found.end());
    }
    return faults;
}

// "pl" and every language with a catalogue.
std::vector<std::string> languages()
{
    i18n::chooseLanguage();  // makes the compiled catalogues readable
    std::vector<std::string> found{"pl"};
    for (const QString& file : QDir(QStringLiteral(":/po")).entryList({QStringLiteral("*.mo")}))
        found.push_back(file.chopped(3).toStdString());
    return found;
}

}  // namespace

TEST(AccessKeys, EachChoosesOneEntryOfItsMenuAndOneButtonOfItsDialogInEveryLanguage)
{
    const std::vector<std::string> all = languages();
    EXPECT_GT(all.size(), 1u) << "no catalogue besides the design's Polish";
    for (const std::string& language : all) {
        ::setenv("LANGUAGE", language.c_str(), 1);
        i18n::chooseLanguage();
        ASSERT_EQ(i18n::language().toStdString(), language);
        std::string faults;
        for (const std::string& fault : faultsInTheChosenLanguage())
            faults += "\n  " + fault;
        EXPECT_TRUE(faults.empty()) << language << ":" << faults;
    }
}

TEST(AccessKeys, StandWhereTheirFirstLetterIs)
{
    struct Case {
        std::string_view text, letter;
        std::size_t at;
    };
    for (const Case& c : {Case{"Nowa gra", "N", 0}, Case{"Wykres", "k", 2}, Case{"OK", "o", 0},
                          Case{"Zwolnij ochronę", "w", 1}, Case{"Lokal", "x", std::string_view::npos},
                          Case{"Pauza", "", std::string_view::npos}, Case{"Stan gry", "G", 5}})
        EXPECT_EQ(layout::accessKeyAt(c.text, c.letter), c.at) << c.text << " / " << c.letter;
}
