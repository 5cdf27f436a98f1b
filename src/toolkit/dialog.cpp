#include "dialog.h"

#include "classic_style.h"
#include "nested_loops.h"

#include <QCloseEvent>
#include <QMainWindow>

namespace toolkit {

namespace {

// A fixed dialog border: a caption and a close box; no minimise, maximise or help box.
constexpr Qt::WindowFlags dialogFlags = Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                                        Qt::WindowTitleHint | Qt::WindowCloseButtonHint;

}  // namespace

Dialog::Dialog(QWidget* mainWindow, const QString& caption, QSize clientSize) : QDialog(mainWindow, dialogFlags)
{
    useClassicLook();
    setWindowTitle(caption);
    setFixedSize(clientSize);
    setSizeGripEnabled(false);
    // Modal to the main window only: a box that opens meanwhile still takes input.
    setWindowModality(Qt::WindowModal);
    setAttribute(Qt::WA_QuitOnClose, false);
    setAttribute(Qt::WA_DeleteOnClose, false);
    keepFromMinimising(this);
}

void Dialog::showModal()
{
    if (isVisible()) {  // already shown (modally, further up the stack): bring it forward only
        raise();
        activateWindow();
        return;
    }
    setWindowModality(Qt::WindowModal);
    centreOnDesktop(this);
    const NestedLoop nested;
    exec();
}

void Dialog::openModal()
{
    QMetaObject::invokeMethod(this, &Dialog::showModal, Qt::QueuedConnection);
}

void Dialog::closeEvent(QCloseEvent* event)
{
    // The close box: hide, without the effects of the dialog's own buttons. QDialog's own
    // closeEvent would go through reject() and report the close twice.
    event->accept();
    if (!isVisible())
        return;
    emit closedByCloseBox();
    done(QDialog::Rejected);  // hides; a modal showing returns
}

void Dialog::reject()
{
    // Escape (or a programmatic reject): the same as the close box.
    if (!isVisible())
        return;
    emit closedByCloseBox();
    QDialog::reject();
}

void fixWindowSize(QWidget* window, QSize clientSize)
{
    useClassicLook();
    QSize size = clientSize;
    // The designs give a window's client area; a main window's menu bar comes on top of it, so the
    // price rows keep their designed places below the menu.
    if (auto* mainWindow = qobject_cast<QMainWindow*>(window); mainWindow && mainWindow->menuWidget())
        size.rheight() += mainWindow->menuWidget()->sizeHint().height();
    const bool wasVisible = window->isVisible();
    Qt::WindowFlags flags = window->windowFlags();
    flags &= ~(Qt::WindowMaximizeButtonHint | Qt::WindowContextHelpButtonHint);
    flags |= Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
             Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint;
    window->setWindowFlags(flags);
    window->setFixedSize(size);
    if (wasVisible)  // changing the flags hides a window
        window->show();
}

}  // namespace toolkit
