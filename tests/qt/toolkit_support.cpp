// Helpers shared by the toolkit's Qt tests: finding and closing the game's message boxes, and a
// watchdog that ends every open box and modal dialog should a test wait for something that never
// comes (so a failing test fails instead of hanging).

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QTimer>
#include <QWindow>
#include <QtTest>

namespace support {

QList<QMessageBox*> openBoxes()
{
    QList<QMessageBox*> boxes;
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (QWidget* window : windows)
        if (auto* box = qobject_cast<QMessageBox*>(window); box && box->isVisible())
            boxes.append(box);
    return boxes;
}

QMessageBox* openBox()
{
    const QList<QMessageBox*> boxes = openBoxes();
    return boxes.size() == 1 ? boxes.front() : nullptr;
}

QMessageBox* boxWithText(const QString& text)
{
    for (QMessageBox* box : openBoxes())
        if (box->text() == text)
            return box;
    return nullptr;
}

bool pressOk(QMessageBox* box)
{
    if (!box)
        return false;
    QAbstractButton* ok = box->button(QMessageBox::Ok);
    if (!ok)
        return false;
    ok->click();
    return true;
}

// Types ASCII text into a window as key strokes through the window system's path, which respects
// modality (QTest::keyClicks has no QWindow overload).
void typeKeys(QWindow* window, const QString& text)
{
    for (QChar c : text)
        QTest::keyClick(window, c.toLatin1());
}

namespace {

QTimer* watchdog = nullptr;
bool fired = false;

}  // namespace

// (Re)starts the watchdog. Should it fall due, it presses OK in every open box and hides every
// visible dialog, so that the loops a test waits in return.
void armWatchdog(int milliseconds)
{
    fired = false;
    if (!watchdog) {
        watchdog = new QTimer(QCoreApplication::instance());
        QObject::connect(watchdog, &QTimer::timeout, [] {
            fired = true;
            for (QMessageBox* box : openBoxes())
                pressOk(box);
            const QWidgetList windows = QApplication::topLevelWidgets();
            for (QWidget* window : windows)
                if (auto* dialog = qobject_cast<QDialog*>(window); dialog && dialog->isVisible())
                    dialog->hide();
        });
    }
    watchdog->start(milliseconds);
}

bool watchdogFired()
{
    return fired;
}

}  // namespace support
