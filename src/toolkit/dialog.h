// The windows other than the main one: a fixed dialog border, a fixed client size, centred on
// the desktop, shown modally to the main window only (a message box that opens meanwhile still
// takes input). Closing only hides them.
#pragma once

#include "window_placement.h"

#include <QDialog>

namespace toolkit {

class Dialog : public QDialog {
    Q_OBJECT
public:
    Dialog(QWidget* mainWindow, const QString& caption, QSize clientSize);

    // Shows the dialog window-modally, centred, and returns once it is hidden again. A dialog
    // that is already shown is only brought forward.
    void showModal();
    // showModal from the event loop, right after the caller returns: a button or menu entry pressed
    // by a screen reader answers at once instead of when the dialog closes.
    void openModal();

signals:
    // The player closed the dialog with its close box (or Escape), not with a button of its own.
    void closedByCloseBox();

protected:
    void closeEvent(QCloseEvent* event) override;
    void reject() override;
};

// Gives a top-level window a fixed client size, a border that cannot be resized, and no maximise
// box.
// (A QMainWindow's menu bar lies outside the client size: fixWindowSize adds its height, so
// create the menu bar first.)
void fixWindowSize(QWidget* window, QSize clientSize);

}  // namespace toolkit
