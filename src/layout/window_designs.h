// The eight windows' designs, in the order the program creates them.
#pragma once

#include "design.h"

#include <array>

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

}  // namespace layout
