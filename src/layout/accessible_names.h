// What a screen reader reads for the windows' controls: a name, a description and the kind of
// thing it is. Plain tables over the designs, so that the desktop windows and the page read alike;
// nothing visible depends on them.
#pragma once

#include "design.h"

#include <string>
#include <string_view>

namespace layout {

// The kind of thing a control is to a screen reader.
enum class Role {
    Label,
    Text,  // a field the player types into
    Button,
    CheckBox,
    ProgressBar,  // read-only: a value and nothing to do with it
    Picture,
    Panel,  // a mere container
    GroupBox,
    Separator,  // a bevel's line
    Slider,
    Document,  // read-only text to scroll through
    Link,      // an address that Enter or a click opens
};

struct Accessible {
    // Empty: the control's own text, as it is when read (a caption the game changes stays current).
    std::string name;
    std::string description;
    Role role = Role::Label;
    // For a caption the game changes that means nothing alone (the cash, the day): the words read
    // around it, "%1" standing for the caption; empty for the other controls.
    std::string readAs;
};

// What is read for `control` of `design`; a control the design does not have reads as a plain label.
Accessible accessible(const Window& design, std::string_view control);

// The same by the window's design name ("MainForm") and the control's.
Accessible accessible(std::string_view window, std::string_view control);

// The name of a changing caption: readAs with the caption, trimmed, in place of "%1".
std::string readCaption(std::string_view readAs, std::string_view caption);

}  // namespace layout
