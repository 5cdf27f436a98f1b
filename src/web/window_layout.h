// The eight windows' designs (src/layout's tables, which the desktop windows read too) as JSON
// for the page, which draws the windows from it at start.
#pragma once

#include <string>

namespace web {

std::string windowLayoutJson();

// The same text, written at build time by kuflomat-layout-json (layout_json_main.cpp): the
// module hands it to the page as it is, rather than spending its start on building it.
extern const char kWindowLayoutJson[];

}  // namespace web
