#include "message_box.h"

#include "classic_box.h"
#include "classic_style.h"

#include <QEventLoop>
#include <QMessageBox>
#include <QMetaObject>
#include <QObject>
#include <QPointer>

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

void showMessageBox(const QString& text, const QString& caption, BoxIcon icon) {
    const CountedBox counted;
    // Before the box asks the style for its icon: else the first box would look it up in the
    // desktop's icon theme, only to have it replaced by the bundled one.
    useClassicLook();
    // No parent: the box belongs to no window, and no window waits for it.
    QPointer<QMessageBox> box = new QMessageBox(qtIcon(icon), caption, text, QMessageBox::Ok, nullptr);
    dressClassicBox(box);
    box->setTextFormat(Qt::PlainText);
    // A fresh QMessageBox is application-modal even when shown with show(); the game's boxes are
    // not, except the one at the limit, which keeps the player's input to itself.
    box->setWindowModality(boxLimitReached() ? Qt::ApplicationModal : Qt::NonModal);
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
