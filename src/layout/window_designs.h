// The game's windows: the one list of them that the desktop, the page and the scenario runner
// read, in the order the program creates them.
#pragma once

#include "design.h"

#include <array>
#include <string_view>

namespace layout {

extern const Window kMainForm;
extern const Window kReklamaForm;
extern const Window kOpcjeForm;
extern const Window kAboutForm;
extern const Window kHelpForm;
extern const Window kPrzeciwnikForm;
extern const Window kTipsForm;
extern const Window kLokalForm;

inline constexpr std::array<const Window*, 8> kWindows = {
    &kMainForm, &kReklamaForm, &kOpcjeForm, &kAboutForm, &kHelpForm, &kPrzeciwnikForm, &kTipsForm, &kLokalForm,
};

// The window of that design name ("ReklamaForm"), or nullptr.
constexpr const Window* windowDesignNamed(std::string_view name)
{
    for (const Window* window : kWindows)
        if (window->name == name)
            return window;
    return nullptr;
}

}  // namespace layout
