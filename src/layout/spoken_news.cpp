#include "spoken_news.h"

#include "accessible_names.h"
#include "design.h"
#include "game.h"
#include "window_designs.h"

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

std::string money(std::string_view caption)
{
    return std::string(trimmed(caption)) + " zł";
}

const Window* windowNamed(std::string_view name)
{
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

std::string standing(const kuflomat::Game& game)
{
    return "Kasa: " + money(game.main.lKasa) + ", dzień " + game.main.lDnie + ", popularność " +
           std::to_string(game.main.fame.progress()) + "%. Drabuł: kasa " + money(game.przeciwnik.lKasa_drabul) +
           ", popularność " + std::to_string(game.przeciwnik.popularnosc_drabul.progress()) + "%.";
}

std::string purchaseNews(const kuflomat::Game& game, const Binding& binding, std::size_t boxesBefore)
{
    if (!buys(binding) || game.messages.shownCount() != boxesBefore)
        return {};
    const Window* window = windowNamed(binding.window);
    if (window == nullptr)
        return {};
    std::string what = accessible(*window, binding.control).name;
    if (what.empty())
        if (const Control* control = window->find(binding.control))
            what = std::string(control->text);
    return "Zrobione: " + what + ". Kasa: " + money(game.main.lKasa) + ".";
}

std::string TricksNews::after(const kuflomat::Game& game)
{
    const bool wasOpen = open_;
    open_ = game.main.tricksEnabled;
    return open_ && !wasOpen ? "Od dziś możesz używać sztuczek: przycisk Sztuczki jest dostępny." : std::string{};
}

}  // namespace layout
