// The rows of the dialogs that sell something (the campaigns, the tricks): each a label with its
// price and the button that buys it, a step below the row before, placed by one loop for both.
#pragma once

#include "design.h"

#include <cstddef>
#include <string_view>

namespace layout {

// Where a dialog's rows lie in their parent and what they look like.
struct RowsPlace {
    std::string_view parent{};
    int labelLeft = 0;
    int firstLabelTop = 0;
    int step = 0;  // from one row's label to the next's
    int buttonLeft = 0;
    int buttonAbove = 0;  // how far a button's top lies above its label's
    int buttonWidth = 0;
    int buttonHeight = 0;
    std::string_view buttonText{};
    bool labelsFirst = false;  // every label, then every button; else each label, then its button
    bool faceWidth = false;    // the labels at their face's own width
};

// One row's own parts.
struct Row {
    std::string_view label{};  // its label's name
    std::string_view text{};   // its label's text
    int labelWidth = 0;
    std::string_view button{};  // its button's name
    int buttonDrop = 0;         // a button set lower than the others by this much
};

// Writes the rows' labels and buttons from `next` on, in the order `place` gives; `rowAt(i)` is
// the row i. Returns the place after the last.
template <class RowAt>
constexpr Control* placeRows(Control* next, const RowsPlace& place, std::size_t count, RowAt rowAt)
{
    const auto labelOf = [&](std::size_t i) {
        const Row row = rowAt(i);
        Control label{};
        label.name = row.label;
        label.parent = place.parent;
        label.rect = {place.labelLeft, place.firstLabelTop + place.step * static_cast<int>(i), row.labelWidth, 15};
        label.text = row.text;
        label.autoSize = true;
        label.faceWidth = place.faceWidth;
        return label;
    };
    const auto buttonOf = [&](std::size_t i) {
        const Row row = rowAt(i);
        Control button{};
        button.name = row.button;
        button.kind = Kind::Button;
        button.parent = place.parent;
        button.rect = {place.buttonLeft,
                       place.firstLabelTop + place.step * static_cast<int>(i) - place.buttonAbove + row.buttonDrop,
                       place.buttonWidth, place.buttonHeight};
        button.text = place.buttonText;
        return button;
    };
    if (place.labelsFirst) {
        for (std::size_t i = 0; i < count; ++i)
            *next++ = labelOf(i);
        for (std::size_t i = 0; i < count; ++i)
            *next++ = buttonOf(i);
    } else {
        for (std::size_t i = 0; i < count; ++i) {
            *next++ = labelOf(i);
            *next++ = buttonOf(i);
        }
    }
    return next;
}

}  // namespace layout
