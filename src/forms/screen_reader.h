// Gives the windows' controls what a screen reader reads of them; nothing visible changes.
#pragma once

#include "design.h"

#include <string>

class QAbstractSlider;
class QLabel;

namespace forms {

class DesignedControls;

// Names the controls of one window: a price field after the beer in its row, a gauge after the
// label before it, each of a row of alike buttons ("Reklamuj", "Wykonaj") after the offer beside
// it, a picture after what it shows, and a changing caption (the cash, the day) together with the
// words around it, so that "1" is read as "Twój sklep istnieje już 1 dni :-)".
void nameControls(const DesignedControls& controls, const layout::Window& design);

// Reads a changing caption again after `label` got a new one.
void renameCaption(QLabel* label);

// Describes a slider by its position in words, "5 z 10" in the player's language: the bare number
// says little, and the description is what the platform's accessibility carries. Call again
// whenever the position is set with the slider's signals blocked.
void describePosition(QAbstractSlider* slider);

// The words a changing caption is read with ("Ilość kasy: %1 zł"), UTF-8; empty for a label
// that is read as it shows.
std::string captionReading(const QLabel* label);

}  // namespace forms
