// Just enough JSON writing for the state the module sends to the page.
#pragma once

#include <string>

namespace web {

// `text` as a JSON string, quotes included; UTF-8 passes through unchanged.
std::string jsonString(const std::string& text);

}  // namespace web
