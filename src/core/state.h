// The whole state of one game, grouped by the window that owns it. Controls that serve as state
// (gauges, price fields, check boxes, the tricks button, the pictures) are held here as the
// windows present them; the windows only show them.
#pragma once

#include "assortment.h"
#include "clamped_gauge.h"
#include "money.h"
#include "price_fields.h"

#include <string>

namespace kuflomat {

// The main window: the player's fields (in the order the window declares them), then the
// controls that hold player state and the captions that rules write. The fields start zeroed,
// as the window's storage does; its creation handler sets the start values.
struct MainWindowState {
    int day = 0;
    float avgPrice = 0;
    float income = 0;
    int warnedAbove4 = 0;
    int warnedAbove10 = 0;
    int policeCatches = 0;
    int cheapBonusUsed = 0;
    int bargainBonusUsed = 0;
    int eventRoll = 0;
    int attackRoll = 0;
    Money cash;
    int security = 0;

    ClampedGauge fame{20};        // popularity
    PriceFields prices;           // Edit1..Edit13, all "2"
    bool tricksEnabled = false;   // Button4 "Sztuczki"
    std::string lKasa = "1000 ";  // written only by ShowCash
    std::string lDnie = "1";
    int timer2Interval = 20000;  // set by the options dialog
    bool image1Visible = true;   // set by the options dialog
};

// The rival window.
struct RivalState {
    Money rivalCash;
    ClampedGauge popularnosc_drabul{10};
    std::string lKasa_drabul = "0";
};

// The tricks dialog.
struct TricksState {
    int bombPlanted = 0;
};

// The premises dialog: the expansion counter and its three stacked pictures.
struct PremisesState {
    int stage = 0;
    bool sklep1Visible = true;
    bool sklep2Visible = false;
    bool sklep3Visible = false;
};

// The advertising dialog: its check box is the switch for selling to minors.
struct AdvertisingState {
    bool sellToMinors = false;  // CheckBox1 "Sprzedawaj piwo niepełnoletnim :]"
};

// The options dialog: the player's settings, applied by OK.
struct OptionsState {
    int trackPosition = 5;    // track, 1 (fast) .. 10 (slow)
    bool showPicture = true;  // CheckBox1
};

}  // namespace kuflomat
