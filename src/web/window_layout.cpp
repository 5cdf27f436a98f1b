#include "window_layout.h"

namespace web {

// For now the page carries the main window's description itself.
std::string windowLayoutJson() { return ""; }

}  // namespace web
