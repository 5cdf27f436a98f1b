// Tells a screen reader something once, as it happens: a notification it speaks over AT-SPI when
// it appears, as it speaks a desktop's notifications. Nothing is drawn.
#pragma once

class QString;
class QWidget;

namespace forms {

// Makes the notice in `window` (the main window): from then on `announce` speaks through it.
void makeSpokenNotice(QWidget* window);

// Has the screen reader say `text` once; nothing when there is no notice or no text.
void announce(const QString& text);

}  // namespace forms
