// One game: its state and every rule. The windows (or a scenario) call the handlers; the rules
// reach the screen only through the Host.
#pragma once

#include "chance.h"
#include "host.h"
#include "message_log.h"
#include "state.h"

#include <string>

namespace kuflomat {

class Game {
public:
    // Creates the state of the eight windows in their order; each creation handler runs at the
    // end of its window's creation.
    Game(Host& host, DrawSource& dice);

    MainWindowState main;
    AdvertisingState reklama;
    OptionsState opcje;
    RivalState przeciwnik;
    TricksState tips;
    PremisesState lokal;
    // The standing of both shops at each day's close; the windows only show it.
    GameCourse course;
    // Every box the game has shown: its day, caption and whole text; the windows only list it.
    MessageLog messages;

    // The locale's decimal separator, used by price conversion and money text alike; "." until
    // the locale gives one. Setting it converts the price texts anew.
    const std::string& decimalSeparator() const { return decimalSeparator_; }

    // Whether the game has been won or lost: from then on it is no longer under way.
    bool decided() const { return verdictRecorded_; }
    void setDecimalSeparator(const std::string& separator);

    // --- What the player sets directly in a dialog; the rules act on it later (OK, a police
    // check). Out-of-range values are brought into range here, whoever sends them.
    void setSellToMinors(bool on) { reklama.sellToMinors = on; }  // Reklama's CheckBox1
    void setTrackPosition(int position);                          // Opcje's track, 1..10
    void setShowPicture(bool on) { opcje.showPicture = on; }      // Opcje's CheckBox1

    // --- Handlers. Each is an entry from the event loop: what escapes it goes to the default
    // exception report, and the game goes on.

    // main window
    void Timer1Timer();                                     // the day tick
    void Timer2Timer();                                     // a life event, then a police check
    void Timer3Timer();                                     // an attack on the shop
    void setPriceText(int field, const std::string& text);  // the player types into field 1..13
    void Zakocz1Click();                                    // "Zakończ"
    void OdwiedwInternecie1Click();                         // "Odwiedź w Internecie"
    void FormClose();                                       // the main window is closing

    // rival window
    void PrzeciwnikTimer1Timer();

    // advertising dialog
    void ReklamaCampaignClick(int button);  // a campaign's button, by its number (campaigns.h)
    void ReklamaButton1Click();             // OK: the payment for selling to minors

    // premises dialog
    void LokalButton1Click();  // "Rozbuduj"
    void LokalButton2Click();  // hire guards
    void LokalButton3Click();  // dismiss guards

    // tricks dialog
    void TipsButtonClick(int button);  // a trick's button, by its number (tricks.h)

    // options dialog
    void OpcjeButton1Click();  // OK

    // About box
    void AboutLabel6Click();

private:
    // Runs one handler body under the default exception report.
    template <class Body>
    void handlerEntry(Body&& body);
    // The default exception report for what escapes a handler: a stop box captioned with the
    // application's title, showing the report made of the exception's message.
    void reportException(const std::string& report);

    // Edit1Change..Edit13Change, all alike; run by setPriceText.
    void EditChange();

    // --- The rules, which only the handlers call.
    void ShowCash();
    int Roll(int n);
    void EvaluatePrices();
    void CheckCheapPrices();
    void CheckBargainPrices();
    void RearmCheapBonus();
    void RearmBargainBonus();
    void ApplyIncome() noexcept;
    void GameOver(Outcome outcome);
    void GameWon(Outcome outcome);
    // The first verdict of the game goes to the host; a later one (a nested tick while the end's
    // box is open, the bomb on the day of the verdict) does not change how the game ended.
    void RecordVerdict(Outcome outcome);
    void RecordDay();
    void RandomEvent();

    void MainFormCreate();
    void TipsFormCreate();
    void LokalFormCreate();

    void message(const std::string& text, const std::string& caption, Icon icon = Icon::Information);
    void message(const std::string& text);

    // The scans of the price fields, Edit1 to Edit13, each stopping at the first field that decides
    // it. A field's price is read as a fresh conversion of its text would give it, so a text that
    // is no number raises the conversion failure when the scan reaches it.
    // The thresholds are whole numbers.
    bool somePriceAbove(double threshold) const;
    bool somePriceBelow(double threshold) const;
    // Raises nothing: a field that is no number is not below the threshold.
    bool everyPriceBelow(double threshold) const;

    Host& host_;
    DrawSource& dice_;
    std::string decimalSeparator_ = ".";
    bool verdictRecorded_ = false;
};

// The scans run inside every handler's guard; defined here so that they join the handler's own
// code, where only a failure leaves it (in WebAssembly each call out of a guarded region that may
// raise goes through the host's script and back).
[[gnu::always_inline]] inline bool Game::somePriceAbove(double threshold) const
{
    for (int field = 1; field <= kBeerCount; ++field)
        if (main.prices.priceAbove(field, threshold))
            return true;
    return false;
}

[[gnu::always_inline]] inline bool Game::somePriceBelow(double threshold) const
{
    for (int field = 1; field <= kBeerCount; ++field)
        if (main.prices.priceBelow(field, threshold))
            return true;
    return false;
}

// The day's standing, recorded inside every day tick's guard; in line for the same reason.
[[gnu::always_inline]] inline void Game::RecordDay()
{
    course.record(
        {main.day, main.cash, main.fame.progress(), przeciwnik.rivalCash, przeciwnik.popularnosc_drabul.progress()});
}

// The cash label, the last step of most handlers; in line for the same reason.
[[gnu::always_inline]] inline void Game::ShowCash()
{
    writeMoneyText(main.lKasa, main.cash, decimalSeparator_);
}

inline bool Game::everyPriceBelow(double threshold) const
{
    for (int field = 1; field <= kBeerCount; ++field) {
        if (!main.prices.readable(field) || !main.prices.priceBelow(field, threshold))
            return false;
    }
    return true;
}

// Whether the dialog's button of that number buys a campaign (advertising) or performs a trick
// (tricks, the bomb among them): the rules' own lists decide which buttons the windows bind.
bool isCampaignButton(int button);
bool isTrickButton(int button);

}  // namespace kuflomat

#include "game_handler.h"
