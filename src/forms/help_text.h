// The text of the help window, one entry per line of its text box. Several lines end with a
// space, where the sentence goes on in the next one.
#pragma once

#include <array>

namespace forms {

inline constexpr std::array<const char*, 25> kHelpLines = {
    "Kuflomat - Pomoc",
    "",
    "Kuflomat jest grą ekonomiczną w której głównym ",
    "zadaniem jest pokonanie przeciwnika - Drabuła, czyli twojego ",
    "odwiecznego wroga!",
    "Żeby osiągnąć ten cel należy mieć od niego więcej kaski w 365 dniu ",
    "rywalizacji :-) Jest jeszcze jedna możliwość wygrania, spróbuj ją ",
    "znaleźć! Głównym środkiem do zdobywania pieniędzy jest sprzedaż ",
    "alkoholu... Ustalaj ceny swoich produktów, reklamuj się i używaj ",
    "różnych sztuczek, aby pokonać Drabuła :) Przegrasz, jeśli będziesz ",
    "mieć więcej niż 1000 zł długu lub po raz trzeci złapie cię policja :-) W ",
    "czasie gry będą pojawiać się różne zdarzenia losowe - czasem  dla ",
    "ciebie korzystne, a czasem nie...",
    "Powodzenia!!!",
    "",
    "",
    "UWAGA !!!",
    "Przy wpisywaniu cen NIE WOLNO używać kropki. Dopuszczalny ",
    "jest tylko i wyłącznie przecinek!!!",
    "",
    "Podpowiedzi:",
    "",
    "- Sztuczki odblokowują się dopiero w 50 dniu gry",
    "- Co jakiś czas sprawdzaj jak idzie twojemu przeciwnikowi ;-)",
    "- Reklama jest kluczem do sukcesu :-D",
};

}  // namespace forms
