// The fonts of the window designs, mapped to the free faces installed with the game.
#pragma once

#include <QFont>
#include <QString>

namespace toolkit {

// Maps "MS Sans Serif" and "Times New Roman" to their Liberation twins and "Impact" to a free
// bold condensed face; call once after the application is created.
void installFontSubstitutions();

// A design font by family and character height in pixels.
QFont designFont(const QString& family, int pixelHeight, bool bold = false, bool underline = false);

}  // namespace toolkit
