// The eight windows' designs (src/layout's tables, which the desktop windows read too) as JSON
// for the page, which draws the windows from it at start.
#pragma once

#include <string>

namespace web {

std::string windowLayoutJson();

}  // namespace web
