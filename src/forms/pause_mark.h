// The main window's mark of a pause: over the picture while the game stands still, and for a
// moment once it goes on again. Each time, the screen reader is told through the spoken notice.
#pragma once

#include <QLabel>

class QTimer;

namespace forms {

class PauseMark : public QLabel {
    Q_OBJECT
public:
    // Placed in the middle of `area`, a rectangle of `parent`.
    PauseMark(QWidget* parent, QRect area);

    // Shows that the game stands still, or that it goes on again.
    void showPaused(bool paused);

private:
    QTimer* resumedFor;  // how long the mark says the game goes on again
};

}  // namespace forms
