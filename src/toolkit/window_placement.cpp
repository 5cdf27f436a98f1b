#include "window_placement.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QGuiApplication>
#include <QMainWindow>
#include <QMargins>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace toolkit {

namespace {

// The frame of the last window the window manager framed: the game's windows share one border.
QMargins lastFrame;

QMargins frameOf(const QWidget* window)
{
    const QWindow* handle = window->windowHandle();
    const QMargins own = handle ? handle->frameMargins() : QMargins();
    if (!own.isNull())
        lastFrame = own;
    return own.isNull() ? lastFrame : own;
}

bool framed(const QWidget* window)
{
    return window->windowHandle() && !window->windowHandle()->frameMargins().isNull();
}

// Where the frame's top left corner belongs.
QPoint centredFrame(QWidget* window)
{
    const QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return window->pos();
    const QRect desktop = screen->availableGeometry();
    const QSize size = window->size().grownBy(frameOf(window));
    return {desktop.left() + (desktop.width() - size.width()) / 2,
            desktop.top() + (desktop.height() - size.height()) / 2};
}

// Places the window's frame centred. Before the window is made, move() places the frame's top
// left corner and the window manager puts the frame there; once it is made, the client's place is
// given (setGeometry), beside the frame known or guessed, and the window manager keeps it.
void placeCentred(QWidget* window)
{
    const QPoint target = centredFrame(window);
    if (!window->windowHandle()) {
        if (window->pos() != target)
            window->move(target);
        return;
    }
    const QMargins frame = frameOf(window);
    const QPoint client = target + QPoint(frame.left(), frame.top());
    if (window->geometry().topLeft() != client)
        window->setGeometry(QRect(client, window->size()));
}

// Centres the window again once the window manager has framed it: until then its frame, and a
// message box's size (it lays itself out as it is shown), were only guessed. Waits for the frame
// to stand still, so as not to race the window manager's own placing; lets go once the frame is
// centred, or after three seconds (a display without a window manager frames nothing), so that
// the player can move the window afterwards. A window still unframed after half a second most
// likely has no window manager: it is looked at less often, since every look wakes the program.
class Centring : public QObject {
public:
    static constexpr const char* kName = "toolkit-centring";
    static constexpr int kPollMs = 20;
    static constexpr int kQuickUnframedPolls = 25;
    static constexpr int kPatientPollMs = 250;
    static constexpr int kGiveUpMs = 3000;

    explicit Centring(QWidget* window) : QObject(window), window_(window)
    {
        setObjectName(QLatin1String(kName));
        window->installEventFilter(this);
        poll_.setInterval(kPollMs);
        connect(&poll_, &QTimer::timeout, this, [this] { check(); });
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != window_)
            return false;
        if (event->type() == QEvent::Show) {
            placeCentred(window_);
            shownFor_.start();
            poll_.start();
        } else if (event->type() == QEvent::Resize && window_->isVisible()) {
            placeCentred(window_);
        } else if (event->type() == QEvent::Hide) {
            deleteLater();
        }
        return false;
    }

private:
    void check()
    {
        if (shownFor_.elapsed() > kGiveUpMs) {
            deleteLater();
            return;
        }
        if (!framed(window_) && ++unframedPolls_ == kQuickUnframedPolls)
            poll_.setInterval(kPatientPollMs);
        else if (framed(window_) && poll_.interval() != kPollMs)
            poll_.setInterval(kPollMs);
        const QRect frame = window_->frameGeometry();
        steady_ = framed(window_) && frame == lastSeen_ ? steady_ + 1 : 0;
        lastSeen_ = frame;
        if (steady_ < 2)
            return;
        if (frame.topLeft() == centredFrame(window_)) {
            deleteLater();
            return;
        }
        placeCentred(window_);
        steady_ = 0;
    }

    QWidget* window_;
    QTimer poll_;
    QRect lastSeen_;
    int steady_ = 0;
    QElapsedTimer shownFor_;
    int unframedPolls_ = 0;
};

class MinimiseGuard : public QObject {
public:
    static constexpr const char* kName = "toolkit-minimise-guard";

    explicit MinimiseGuard(QWidget* window) : QObject(window), window_(window)
    {
        setObjectName(QLatin1String(kName));
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == window_ && event->type() == QEvent::WindowStateChange && window_->isMinimized()) {
            // Back once the window manager is done minimising; it restores the main window with it.
            QTimer::singleShot(0, window_, [window = window_] {
                if (window->isVisible() || window->isMinimized()) {
                    window->showNormal();
                    window->raise();
                    window->activateWindow();
                }
            });
        }
        return false;
    }

private:
    QWidget* window_;
};

}  // namespace

void centreOnDesktop(QWidget* window)
{
    placeCentred(window);
    if (!window->findChild<QObject*>(QLatin1String(Centring::kName), Qt::FindDirectChildrenOnly))
        new Centring(window);
}

void keepFromMinimising(QWidget* window)
{
    if (!window->findChild<QObject*>(QLatin1String(MinimiseGuard::kName), Qt::FindDirectChildrenOnly))
        new MinimiseGuard(window);
}

void keepOverTheMainWindow(QWidget* window)
{
    if (!QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
        return;
    for (QWidget* topLevel : QApplication::topLevelWidgets()) {
        auto* mainWindow = qobject_cast<QMainWindow*>(topLevel);
        if (mainWindow == nullptr || mainWindow == window || mainWindow->windowHandle() == nullptr)
            continue;
        window->winId();  // the window's handle, which carries the transient parent to the compositor
        window->windowHandle()->setTransientParent(mainWindow->windowHandle());
        return;
    }
}

}  // namespace toolkit
