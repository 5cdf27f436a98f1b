#include "message_box.h"

#include "application.h"
#include "classic_box.h"
#include "classic_style.h"

#include <QEventLoop>
#include <QKeySequence>
#include <QMessageBox>
#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QShortcutEvent>
#include <QWidget>
#include <QWindow>

#include <utility>
#include <vector>

namespace toolkit {

namespace {

QMessageBox::Icon qtIcon(BoxIcon icon) {
    switch (icon) {
    case BoxIcon::Information:
        return QMessageBox::Information;
    case BoxIcon::Warning:
        return QMessageBox::Warning;
    case BoxIcon::Stop:
        return QMessageBox::Critical;
    }
    return QMessageBox::NoIcon;
}

int openBoxes = 0;
// The box that filled the limit; it alone takes input while it is open.
QPointer<QMessageBox> boxAtTheLimit;

struct Resumption {
    QPointer<QObject> context;
    std::function<void()> resume;
};
std::vector<Resumption> waitingForRoom;

// Counts a box from its showing until its wait is over; the close of a box at the limit lets
// whatever waits for room go on.
class CountedBox {
public:
    CountedBox() { ++openBoxes; }
    ~CountedBox() {
        if (openBoxes-- < kMaxOpenBoxes)
            return;
        std::vector<Resumption> waiting;
        waiting.swap(waitingForRoom);
        for (Resumption& r : waiting)
            if (r.context)
                QMetaObject::invokeMethod(r.context.data(), std::move(r.resume), Qt::QueuedConnection);
    }
    CountedBox(const CountedBox&) = delete;
    CountedBox& operator=(const CountedBox&) = delete;
};

}  // namespace

bool boxLimitReached() {
    return openBoxes >= kMaxOpenBoxes;
}

void resumeBelowBoxLimit(QObject* context, std::function<void()> resume) {
    waitingForRoom.push_back({context, std::move(resume)});
}

namespace {

// The window an event's receiver belongs to, as a widget: a widget's own window, or the widget
// behind a native window.
const QWidget* windowOf(const QObject* receiver) {
    if (receiver->isWidgetType())
        return static_cast<const QWidget*>(receiver)->window();
    if (receiver->isWindowType())
        return QWidget::find(static_cast<const QWindow*>(receiver)->winId());
    return nullptr;
}

}  // namespace

bool heldAtTheBoxLimit(const QObject* receiver, const QEvent* event) {
    if (openBoxes < kMaxOpenBoxes)
        return false;
    const QEvent::Type type = event->type();
    if (type == QEvent::Shortcut)  // the quit key ends the game from any window
        return static_cast<const QShortcutEvent*>(event)->key() != QKeySequence(QKeySequence::Quit);
    if (type != QEvent::Close && type != QEvent::ToolTip && type != QEvent::WhatsThis && !event->isInputEvent())
        return false;
    // Qt's own modality would keep the main window's close from the window manager and the quit
    // key away as well, so the box at the limit is not modal: this keeps everything else.
    const QWidget* window = windowOf(receiver);
    if (!window || window == boxAtTheLimit)
        return false;
    return !(type == QEvent::Close && window->testAttribute(Qt::WA_QuitOnClose));
}

void showMessageBox(const QString& text, const QString& caption, BoxIcon icon) {
    if (endRequested())
        return;
    const CountedBox counted;
    // Before the box asks the style for its icon: else the first box would look it up in the
    // desktop's icon theme, only to have it replaced by the bundled one.
    useClassicLook();
    // No parent: the box belongs to no window, and no window waits for it.
    QPointer<QMessageBox> box = new QMessageBox(qtIcon(icon), caption, text, QMessageBox::Ok, nullptr);
    dressClassicBox(box);
    box->setTextFormat(Qt::PlainText);
    // A fresh QMessageBox is application-modal even when shown with show(); the game's boxes are
    // not. The one at the limit keeps the player's input to itself (heldAtTheBoxLimit).
    box->setWindowModality(Qt::NonModal);
    if (boxLimitReached())
        boxAtTheLimit = box.data();
    // An open box must not keep the program alive after the main window has closed.
    box->setAttribute(Qt::WA_QuitOnClose, false);
    box->setAttribute(Qt::WA_DeleteOnClose, false);

    QEventLoop loop;
    QObject::connect(box.data(), &QDialog::finished, &loop, &QEventLoop::quit);
    QObject::connect(box.data(), &QObject::destroyed, &loop, &QEventLoop::quit);
    box->show();
    // Dispatches everything else meanwhile: timers fire (nested) and every window takes input.
    // Once the end of the application has been requested this returns at once.
    loop.exec();
    // Deleting it is safe here: the click that closed it has been handled to its end.
    delete box.data();
}

}  // namespace toolkit
