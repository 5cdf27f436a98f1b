// What a screen reader is told of its own accord: the standing asked for, a purchase's result
// once (nothing when the purchase ended in a box, which is read instead), the tricks' opening once.
#include "spoken_news.h"

#include "bindings.h"
#include "game.h"
#include "quiet_host.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <utility>

namespace {

class FixedDraw : public kuflomat::DrawSource {
public:
    std::int32_t draw(std::int64_t) override { return 50; }
};

struct Fresh {
    QuietHost host;
    FixedDraw dice;
    kuflomat::Game game{host, dice};

    // Presses the control as a window does, and returns what is said after it.
    std::string press(std::string_view window, std::string_view control)
    {
        const layout::Binding* binding = layout::bindingOf(window, control, layout::Event::Click);
        EXPECT_NE(binding, nullptr) << window << "." << control;
        if (binding == nullptr)
            return "(unbound)";
        const std::size_t boxes = game.messages.shownCount();
        if (binding->run)
            binding->run(game, binding->argument, {});
        return layout::purchaseNews(game, *binding, boxes, translate);
    }

    layout::Translate translate = layout::untranslated;
};

// A catalogue of a few texts, as a language's would have them; the rest stays Polish.
std::string inEnglish(std::string_view text)
{
    static const std::pair<std::string_view, std::string_view> catalogue[] = {
        {layout::kStandingSaid, "Cash: %1 zł, day %2, popularity %3%. Drabuł: cash %4 zł, popularity %5%."},
        {layout::kPurchaseSaid, "%2 zł left after: %1."},  // the figures in another order
        {layout::kTricksOpenSaid, "Tricks from today."},
        {"Reklamuj: Ulotki - 200 zł", "Advertise: Flyers - 200 zł"},
    };
    for (const auto& [id, translation] : catalogue)
        if (id == text)
            return std::string(translation);
    return std::string(text);
}

TEST(SpokenNews, TheStandingOfBothShops)
{
    Fresh fresh;
    EXPECT_EQ(layout::standing(fresh.game),
              "Kasa: 1000 zł, dzień 1, popularność 20%. Drabuł: kasa 0 zł, popularność 10%.");
}

TEST(SpokenNews, EachPurchaseWhatWasBoughtAndTheCashAfter)
{
    struct Case {
        std::string_view window, control, said;
    };
    const Case cases[] = {
        {"ReklamaForm", "Button3", "Zrobione: Reklamuj: Ulotki - 200 zł. Kasa: 800 zł."},
        {"LokalForm", "Button1", "Zrobione: Rozbuduj - 4000 zł. Kasa: -3000 zł."},
        {"LokalForm", "Button2", "Zrobione: Zatrudnij ochronę - 100 zł/ dzień. Kasa: 1000 zł."},
        {"LokalForm", "Button3", "Zrobione: Zwolnij ochronę. Kasa: 1000 zł."},
        // Buying nothing, nothing said: the OKs close their dialogs.
        {"ReklamaForm", "Button1", ""},
        {"LokalForm", "Button4", ""},
        {"TipsForm", "Button6", ""},
        // The bomb beyond the cash: its box says so, and nothing else is.
        {"TipsForm", "Button4", ""},
    };
    for (const Case& c : cases) {
        Fresh fresh;
        EXPECT_EQ(fresh.press(c.window, c.control), c.said) << c.window << "." << c.control;
    }
}

TEST(SpokenNews, InThePlayersLanguageWithTheLocalesSeparator)
{
    struct Case {
        std::string_view separator, standing, purchase;
    };
    const Case cases[] = {
        {".", "Cash: 800.5 zł, day 1, popularity 21%. Drabuł: cash 0 zł, popularity 10%.",
         "800.5 zł left after: Advertise: Flyers - 200 zł."},
        {",", "Cash: 800,5 zł, day 1, popularity 21%. Drabuł: cash 0 zł, popularity 10%.",
         "800,5 zł left after: Advertise: Flyers - 200 zł."},
    };
    for (const Case& c : cases) {
        Fresh fresh;
        fresh.translate = inEnglish;
        fresh.game.setDecimalSeparator(std::string(c.separator));
        fresh.game.main.cash.step(0.5);
        EXPECT_EQ(fresh.press("ReklamaForm", "Button3"), c.purchase);
        EXPECT_EQ(layout::standing(fresh.game, inEnglish), c.standing);
    }
    Fresh fresh;
    layout::TricksNews news;
    fresh.game.main.day = 49;
    fresh.game.Timer1Timer();
    EXPECT_EQ(news.after(fresh.game, inEnglish), "Tricks from today.");
}

TEST(SpokenNews, TheTricksOpeningOnceAsItHappens)
{
    Fresh fresh;
    layout::TricksNews news;
    EXPECT_EQ(news.after(fresh.game), "");
    fresh.game.main.day = 47;  // the tricks open on day 50
    int said = 0;
    for (int tick = 0; tick < 6; ++tick) {
        fresh.game.Timer1Timer();
        const std::string heard = news.after(fresh.game);
        if (!heard.empty()) {
            ++said;
            EXPECT_EQ(heard, "Od dziś możesz używać sztuczek: przycisk Sztuczki jest dostępny.");
            EXPECT_TRUE(fresh.game.main.tricksEnabled);
        }
    }
    EXPECT_TRUE(fresh.game.main.tricksEnabled);
    EXPECT_EQ(said, 1);
}

}  // namespace
