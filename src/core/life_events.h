// The life events: one row for each face of the die the life-event timer rolls, in the order of
// the faces. The die has as many faces as the table has rows, so every face is here, the quiet
// ones too; turning a quiet face into an event keeps every other event's odds.
#pragma once

#include "messages.h"

#include <cstddef>
#include <iterator>

namespace kuflomat {

struct LifeEvent {
    int roll;                          // the face, 1 up
    const char* text = nullptr;        // the event's box; none on a quiet face
    double amount = 0;                 // zloty; 9.9, 92.57 and 22.99 enter the sum as these doubles
    const char* guardsText = nullptr;  // shown instead, with no change, while the guards are hired
};

inline constexpr LifeEvent kLifeEvents[] = {
    {1, kRobbery, -100.0, kGuardsStopRobbery},
    {2, "Złamałeś se nogę. Musisz zapłacić 50 zł żeby cię wyleczyli :-)", -50.0},
    {3, "Do twojego sklepu wbił się jakiś dres. Musiałeś dać mu 50 groszy ;-)", -0.5},
    {4, "Ukradli ci twój piękny, nowiutki dresik. Właśnie kupiłeś sobie nowy - kosztował jedynie 399 zł.", -399.0},
    {5, "Dostałeś mandat od naszej kochanej policji. Musiałeś zabulić 250 zł", -250.0},
    {6, "Wygrałeś w Toto-Lotku 10 zł !!!", +10.0},
    {7, "Dostałeś nagrodę za najpiękniejszy dres w okolicy. Nagrodą jest puchar, który spyliłeś za 15 zeta :)", +15.0},
    {8, "Twój kumpel oddał ci stary dług - 500 zł", +500.0},
    {9, "Ktoś wpier**** ci się w samochód. Dostałeś odszkodowanie - 600 zł", +600.0},
    {10, "Znałazłeś na ulicy 20 zł :-)", +20.0},
    {11, "Kupiłeś se nową komóreczkę - kosztowała tylko 650 zł", -650.0},
    {12, "Zepsuł ci się twój samochodzik - oddajesz go do naprawy co kosztuje pincet złotych ;-)", -500.0},
    {13, "Wygrywasz w Toto-Lotku 130 zł", +130.0},
    {14, "Za dużo gadałeś przez telefon - czyżby numerki 0-700? ]:-> . Rachunek 476 zł", -476.0},
    {15, "Dostałeś spadek po ciotce - 243 zł", +243.0},
    {16, "Kupiłeś se bejzbola - tylko po co? :) - 60 zł", -60.0},
    {17, "Polazłeś do opery :D:D:D - bilet - 55 zł + nowy elegancki dres - 400 zł", -455.0},
    {18, "Poszedłeś na meczyk ligii polskiej - jedyne 25 zł, a jaaaakie widowisko :)", -25.0},
    {19, "Kupiłeś porno - magazyn. Jedyne 9.90 :-D", -9.9},
    {20, "Zgubiłeś 10 zł na ulicy cieciu!!!", -10.0},
    {21, "Kupiłeś winko za czypieńdziesiąt :-)", -3.5},
    {22, "Rachuneczek za Internecik :-D - 92,57 zł", -92.57},
    {23, "Niestety tym razem nic nie wygrałeś w Toto-Lotku, ale za kupon musiałeś zapłacić 5 zł :|", -5.0},
    {24, "Kupiłeś wytrawne wino za 22.99 zł", -22.99},
    {25},  // quiet
    {26},  // quiet
};

// The life-event timer's die: Roll(kLifeEventFaces) + 1.
inline constexpr int kLifeEventFaces = static_cast<int>(std::size(kLifeEvents));

constexpr bool facesInOrder()
{
    for (int face = 1; face <= kLifeEventFaces; ++face)
        if (kLifeEvents[face - 1].roll != face)
            return false;
    return true;
}
static_assert(facesInOrder(), "each face of the die has its row, in the order of the faces");

}  // namespace kuflomat
