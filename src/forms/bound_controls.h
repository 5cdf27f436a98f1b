// A window's controls bound to the game from the one binding list (src/layout/bindings.h): each
// control's event runs its game action, and `show` writes the game's state into the controls that
// show it. The window says only what follows an action: the dialog it opens, or its own closing.
#pragma once

#include "designed_controls.h"

#include "bindings.h"

#include <functional>
#include <string>
#include <vector>

namespace forms {

class BoundControls {
public:
    // What the window does once a binding's game action has run.
    using Done = std::function<void(const layout::Binding&)>;

    // Binds every event of `design`'s controls that the list names. `game` may be null for a
    // window that only closes.
    void bind(const DesignedControls& controls, const layout::Window& design, kuflomat::Game* game, Done done);
    // Runs the binding's game action, then what the window does after it.
    void perform(const layout::Binding& binding, const layout::Input& input = {}) const;

    // Shows the state the game holds. What has not changed since the last time costs a
    // comparison and is not written again.
    void show(const kuflomat::Game& game);

private:
    struct ShownControl {
        const layout::Shown* value;
        QWidget* widget;
        GameCaption caption;  // a label's text
        std::string text;     // a field's text, as it holds it
    };

    kuflomat::Game* game = nullptr;
    Done done;
    std::vector<ShownControl> shown;
};

}  // namespace forms
