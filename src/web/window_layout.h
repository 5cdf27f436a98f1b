// The eight windows' designs as JSON for the page, which draws them.
#pragma once

#include <string>

namespace web {

std::string windowLayoutJson();

}  // namespace web
