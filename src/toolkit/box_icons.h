// The message boxes' icons, drawn for the game's classic boxes and compiled into the program, so
// no box asks the desktop's icon theme for one (slow on the first box, and nothing at all on a
// system without a theme).
#pragma once

#include <QIcon>
#include <QStyle>

class QMessageBox;

namespace toolkit {

// The bundled icon for the information, warning and stop (critical) boxes, at 32 pixels and twice
// that; a null icon for any other standard picture.
QIcon boxIcon(QStyle::StandardPixmap which);

// Gives a fresh box the classic look: its kind's bundled icon, and OK in words only.
void dressClassicBox(QMessageBox* box);

}  // namespace toolkit
