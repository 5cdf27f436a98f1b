/*
 * Builds the sentences spoken to the player from a translated wording and the game's current
 * values. The standing can be asked for at any time, while the purchase sentence depends on a
 * count of boxes taken before the binding's handler ran. The tricks sentence depends on the state
 * its object kept from the previous call. An empty string means there is nothing to say.
 */
#include "spoken_news.h"

#include "accessible_names.h"
#include "design.h"
#include "game.h"
#include "window_designs.h"

#include <initializer_list>
#include <string_view>

namespace layout {

namespace {

std::string_view trimmed(std::string_view text)
{
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    return text;
}

// The wording with %1..%9 replaced by the figures, in the order the wording asks for them.
std::string filled(std::string_view wording, std::initializer_list<std::string_view> figures)
{
    std::string out;
    for (std::size_t i = 0; i < wording.size(); ++i) {
        const char next = i + 1 < wording.size() ? wording[i + 1] : '\0';
        // For a next character below '1' this wraps to a huge index, which the range test below
        // turns away.
        const std::size_t figure = static_cast<std::size_t>(next - '1');
        // A percent sign without a matching figure is copied as it stands: with 20 as third
        // figure, "%3%." gives "20%.", the second sign being followed by a full stop.
        if (wording[i] == '%' && next >= '1' && next <= '9' && figure < figures.size()) {
            out += figures.begin()[figure];
            ++i;
        } else {
            out += wording[i];
        }
    }
    return out;
}

const Window* windowNamed(std::string_view name)
{
    // The same three windows that buys() accepts; a new buying window must be added in both
    // places.
    for (const Window* window : {&kReklamaForm, &kLokalForm, &kTipsForm})
        if (window->name == name)
            return window;
    return nullptr;
}

// The buttons that spend or commit the player's money: campaigns, the expansion, the guards and
// the tricks. OK buttons and the rest buy nothing.
bool buys(const Binding& binding)
{
    if (binding.window == kReklamaForm.name)
        return binding.run != nullptr && !binding.closes && kuflomat::isCampaignButton(nameNumber(binding.control));
    if (binding.window == kLokalForm.name)
        return binding.control == "Button1" || binding.control == "Button2" || binding.control == "Button3";
    if (binding.window == kTipsForm.name)
        return !binding.closes && kuflomat::isTrickButton(nameNumber(binding.control));
    return false;
}

}  // namespace

std::string untranslated(std::string_view text)
{
    return std::string(text);
}

std::string standing(const kuflomat::Game& game, Translate translate)
{
    // The to_string temporaries live until this full expression ends, so the views of them stay
    // valid while filled() copies them.
    return filled(translate(kStandingSaid),
                  {trimmed(game.main.lKasa), trimmed(game.main.lDnie), std::to_string(game.main.fame.progress()),
                   trimmed(game.przeciwnik.lKasa_drabul),
                   std::to_string(game.przeciwnik.popularnosc_drabul.progress())});
}

std::string purchaseNews(const kuflomat::Game& game, const Binding& binding, std::size_t boxesBefore,
                         Translate translate)
{
    if (!buys(binding) || game.messages.shownCount() != boxesBefore)
        return {};
    const Window* window = windowNamed(binding.window);
    if (window == nullptr)
        return {};
    std::string what = accessible(*window, binding.control).name;
    // A control without an accessible name is called by its design text, translated below like the
    // name.
    if (what.empty())
        if (const Control* control = window->find(binding.control))
            what = std::string(control->text);
    return filled(translate(kPurchaseSaid), {translate(what), trimmed(game.main.lKasa)});
}

std::string TricksNews::after(const kuflomat::Game& game, Translate translate)
{
    // The old state is read before it is overwritten, so only a change from closed to open speaks.
    // A first call that finds the tricks enabled speaks too, since open_ starts false.
    const bool wasOpen = open_;
    open_ = game.main.tricksEnabled;
    return open_ && !wasOpen ? translate(kTricksOpenSaid) : std::string{};
}

}  // namespace layout
