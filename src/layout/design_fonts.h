// The fonts the designs share.
#pragma once

#include "design.h"

namespace layout {

// Every window's base font.
inline constexpr Font kBaseFont{"MS Sans Serif", 11};
inline constexpr Font kText12{"Times New Roman", 12};
inline constexpr Font kText13{"Times New Roman", 13};
inline constexpr Font kText13Bold{"Times New Roman", 13, true};

}  // namespace layout
