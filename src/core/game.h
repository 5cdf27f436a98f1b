// One game: its state and every rule. The windows (or a scenario) call the handlers; the rules
// reach the screen only through the Host.
#pragma once

#include "chance.h"
#include "host.h"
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

    // The locale's decimal separator, used by price conversion and money text alike.
    std::string decimalSeparator = ".";

    // --- Handlers. Each is an entry from the event loop: what escapes it goes to the default
    // exception report, and the game goes on.

    // main window
    void Timer1Timer();                 // the day tick
    void Timer2Timer();                 // a life event, then a police check
    void Timer3Timer();                 // an attack on the shop
    void EditChange(int field);         // Edit1Change..Edit13Change, field 1..13
    void setPriceText(int field, const std::string& text);  // the player's edit, then its change handler
    void Zakocz1Click();                // "Zakończ"
    void OdwiedwInternecie1Click();     // "Odwiedź w Internecie"
    void FormClose();                   // the main window is closing

    // rival window
    void PrzeciwnikTimer1Timer();

    // advertising dialog
    void ReklamaCampaignClick(int button);  // Button2..Button7
    void ReklamaButton1Click();             // OK: the payment for selling to minors

    // premises dialog
    void LokalButton1Click();   // "Rozbuduj"
    void LokalButton2Click();   // hire guards
    void LokalButton3Click();   // dismiss guards

    // tricks dialog
    void TipsButtonClick(int button);  // Button1..Button5 and Button7..Button9

    // options dialog
    void OpcjeButton1Click();  // OK

    // About box
    void AboutLabel6Click();

    // --- The rules, callable one by one.
    void ShowCash();
    int Roll(int n);
    void EvaluatePrices();
    void CheckCheapPrices();
    void CheckBargainPrices();
    void RearmCheapBonus();
    void RearmBargainBonus();
    void ApplyIncome();
    void GameOver();
    void GameWon();
    void RandomEvent();

    // The default exception report for what escapes a handler: a stop box captioned with the
    // application's title.
    void reportException(const std::string& message);

    // Runs one handler body under the default exception report.
    template <class Body>
    void handlerEntry(Body&& body);

private:
    void MainFormCreate();
    void TipsFormCreate();
    void LokalFormCreate();

    void message(const std::string& text, const std::string& caption, Icon icon = Icon::Information);
    void message(const std::string& text);

    // The price of field 1..13, converted afresh from its text.
    long double price(int field) const;
    bool somePriceAbove(long double threshold) const;
    bool somePriceBelow(long double threshold) const;
    bool everyPriceBelow(long double threshold) const;

    Host& host_;
    DrawSource& dice_;
};

}  // namespace kuflomat

#include "game_handler.h"
