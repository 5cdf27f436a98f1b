// The classic look of the game's message boxes: icons drawn for them and compiled into the
// program, so no box asks the desktop's icon theme for one (slow on the first box, and nothing at
// all on a system without a theme); OK in words only; centred on the desktop; never minimised.
#pragma once

#include <QIcon>
#include <QStyle>

class QMessageBox;

namespace toolkit {

// The bundled icon for the information, warning and stop (critical) boxes, at 32 pixels and twice
// that; a null icon for any other standard picture.
QIcon boxIcon(QStyle::StandardPixmap which);

// Gives a fresh box, before it is shown, the classic look: its kind's bundled icon, OK in words
// only, its frame centred once shown, and no minimising.
void dressClassicBox(QMessageBox* box);

}  // namespace toolkit
