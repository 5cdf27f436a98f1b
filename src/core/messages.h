// The game's own messages, word for word as the player reads them.
#pragma once

namespace kuflomat {

inline constexpr const char* kOverFourWarning = "Pogięło Cię z tymi cenami :-)";
inline constexpr const char* kOverTenWarning = "Czy ty naprawdę myślisz, że ktoś kupi piwo po takiej cenie? Ech...";
inline constexpr const char* kAllBargainReward = "Masz korzystne ceny, tak trzymać :-)";
inline constexpr const char* kPriceFieldWarning = "W tym polu można wpisywać tylko liczby i przecinek!!!";
inline constexpr const char* kGameOverText =
    "Koniec gry. Niestety okazałeś się za cienki na tę jakże trudną grę. Spróbuj ponownie!";
inline constexpr const char* kGameOverCaption = "Kuflomat - Koniec gry";
inline constexpr const char* kGameWonText = "Wygrałeś!!!!!!!!!!!. BRAWO :)";
inline constexpr const char* kGameWonCaption = "Kuflomat - wygrana!!!";
inline constexpr const char* kBombExplosion = "To był wybuch bomby u Drabuła :) Brawo miszczu :-)";
inline constexpr const char* kNotEnoughCash = "Niestety nie masz wystarczającej ilości kasy";
// The sum is written out here and held apart from kFirstFine in life_events.cpp, so a change to
// one needs the other. Timer2Timer shows the text before the 2000 comes off the cash.
inline constexpr const char* kFirstCatch =
    "Policja odkryła, że sprzedajesz dzieciom alkohol!!!\nMusisz zapłacić 2000 zł mandatu - uważaj na przyszłość :P";
// Tied in the same way to kSecondFine, 4000; shown when policeCatches is 1.
inline constexpr const char* kSecondCatch =
    "Niedobrze - wpadłeś drugi raz na sprzedawaniu nieletnim piwo :( Co z ciebie za obywatel? Wstydź się i zapłać 4000 zł kary :(";
// Names no sum because this catch takes none: Timer2Timer goes on to GameOver with
// Outcome::LostPolice.
inline constexpr const char* kThirdCatch = "Znowu wpadłeś cieciu!!! Niestety musimy zwijać ten interes :/";
// Guard texts stand here for attacks 1, 2 and 6; 3, 4 and 5 have no such counterpart.
inline constexpr const char* kGuardsStopAttack1 = "Przed chwilą twoja ochrona pokazała na co ją stać :-)";
inline constexpr const char* kGuardsStopAttack2 =
    "Twoja ochrona sklepała dresów, którzy chcieli ci się wbić do lokalu ;-)";
inline constexpr const char* kGuardsStopAttack6 =
    "Jakieś typki próbowały się wbić do twojego sklepu, ale twoja ochrona zadziałała :-)";
// The space after the line break is part of the text, so the second line starts indented by one.
inline constexpr const char* kAttack1 =
    "Jakieś dresy wbiły się do sklepu\n ludzie nie będą przychodzić do niebezpiecznego sklepu!";
inline constexpr const char* kAttack2 =
    "Jakieś dresy z bejzbolami się wbiły\n ludzie się coraz bardziej boją!! Zrób coś z tym!";
inline constexpr const char* kAttack3 = "Ktoś zadzwonił i powiedział, że w twoim sklepie jest bomba :/";
inline constexpr const char* kAttack4 = "Przed chwilą dostastałeś list z pogróżkami, twój lokal traci zaufanie :(";
// The 500 is only text: editing it here changes no charge.
inline constexpr const char* kAttack5 =
    "Niedawno wbił się SANEPID, cośtam pieprzyli o jakiejś higienie i dali mandat na 500 zł :/";
inline constexpr const char* kAttack6 = "Ktoś powybijał wszystkie szyby w twoim lokalu :(\nTrzeba kupić nowe - 500 zł";
// Row 1 of kLifeEvents pairs this with -100.0, so the two sums must agree.
inline constexpr const char* kRobbery = "Twój sklep napadły dresy i zakosiły 100 zł :/";
// RandomEvent shows this in place of kRobbery while main.security is not 0, and then leaves the
// cash alone.
inline constexpr const char* kGuardsStopRobbery = "Twoja ochrona uratowała cię przed dresami";

inline constexpr const char* kAppTitle = "Kuflomat";

}  // namespace kuflomat
