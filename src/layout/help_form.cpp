// The help window: the rules in a few lines, read-only, and OK.
#include "window_designs.h"

#include "design_fonts.h"

namespace layout {

namespace {

// Only the memo names this font. A control keeps just a pointer to its font, so the object has to
// outlive the table, which namespace scope guarantees.
constexpr Font kText16{"Times New Roman", 16};

// One line of the text box per line here. Several end with a space, where the sentence goes on
// in the next one.
constexpr std::string_view kHelpText = "Kuflomat - Pomoc\n"
                                       "\n"
                                       "Kuflomat jest grą ekonomiczną w której głównym \n"
                                       "zadaniem jest pokonanie przeciwnika - Drabuła, czyli twojego \n"
                                       "odwiecznego wroga!\n"
                                       "Żeby osiągnąć ten cel należy mieć od niego więcej kaski w 365 dniu \n"
                                       "rywalizacji :-) Jest jeszcze jedna możliwość wygrania, spróbuj ją \n"
                                       "znaleźć! Głównym środkiem do zdobywania pieniędzy jest sprzedaż \n"
                                       "alkoholu... Ustalaj ceny swoich produktów, reklamuj się i używaj \n"
                                       "różnych sztuczek, aby pokonać Drabuła :) Przegrasz, jeśli będziesz \n"
                                       "mieć więcej niż 1000 zł długu lub po raz trzeci złapie cię policja :-) W \n"
                                       "czasie gry będą pojawiać się różne zdarzenia losowe - czasem  dla \n"
                                       "ciebie korzystne, a czasem nie...\n"
                                       "Powodzenia!!!\n"
                                       "\n"
                                       "\n"
                                       "UWAGA !!!\n"
                                       "Przy wpisywaniu cen NIE WOLNO używać kropki. Dopuszczalny \n"
                                       "jest tylko i wyłącznie przecinek!!!\n"
                                       "\n"
                                       "Podpowiedzi:\n"
                                       "\n"
                                       "- Sztuczki odblokowują się dopiero w 50 dniu gry\n"
                                       "- Co jakiś czas sprawdzaj jak idzie twojemu przeciwnikowi ;-)\n"
                                       "- Reklama jest kluczem do sukcesu :-D";

// Neither control names a parent, so both rectangles count from the client area: the memo ends at
// 8 + 345 = 353, and the button runs from 360 to 385 of the 393 pixels. The button has no font of
// its own and takes the window's base font. As the default button it answers Enter while the memo
// has the focus.
constexpr Control kControls[] = {
    {.name = "Memo1", .kind = Kind::Memo, .rect = {8, 8, 457, 345}, .text = kHelpText, .font = &kText16},
    {.name = "Button1",
     .kind = Kind::Button,
     .rect = {200, 360, 75, 25},
     .text = "OK",
     .enter = EnterKey::Default,
     .accessKey = "O"},
};

// These names must match the ones in kControls letter for letter; the compiler does not check it,
// and Window::find returns nullptr for a name it does not hold. The memo comes first, so the focus
// starts in the text and not on OK.
constexpr std::string_view kTabOrder[] = {"Memo1", "Button1"};

}  // namespace

// The spans only refer to the arrays above and copy nothing, so those must stay in static storage.
// The border is left at Border::Dialog and the menus stay empty.
const Window kHelpForm{
    .name = "HelpForm",
    .caption = "Pomoc",
    .clientWidth = 472,
    .clientHeight = 393,
    .font = kBaseFont,
    .controls = kControls,
    .tabOrder = kTabOrder,
};

}  // namespace layout
