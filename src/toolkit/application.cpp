#include "application.h"

#include "classic_style.h"
#include "message_box.h"

#include <QDesktopServices>
#include <QEvent>
#include <QLocale>
#include <QPointer>
#include <QProxyStyle>
#include <QStyle>
#include <QThread>
#include <QUrl>

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <utility>

namespace toolkit {

namespace {

// Before Qt connects to the display. On X11 every window's picture would otherwise live in a
// shared memory segment of its own, and releasing one waits for the X server's answer: with a
// thousand boxes open, the end of the game spent seconds on those waits alone. The game's windows
// are small, so their pictures go to the server in the ordinary way.
int& beforeTheDisplay(int& argc)
{
    if (!qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM"))
        qputenv("QT_XCB_NO_MITSHM", "1");
    return argc;
}

}  // namespace

Application::Application(int& argc, char** argv) : QApplication(beforeTheDisplay(argc), argv) {}

void Application::setExceptionReport(ExceptionReport report)
{
    exceptionReport_ = std::move(report);
}

namespace {

bool ending = false;

// What no longer reaches anything once the end has been requested: whatever would start a handler
// or draw. The boxes still open are then closed and deleted as their handlers unwind, without a
// window being painted, activated or handled in between.
bool stoppedByTheEnd(const QEvent* event)
{
    if (event->isInputEvent())
        return true;
    switch (event->type()) {
    case QEvent::Timer:
    case QEvent::MetaCall:
    case QEvent::Shortcut:
    case QEvent::Close:
    case QEvent::Expose:
    case QEvent::UpdateRequest:
    case QEvent::UpdateLater:
    case QEvent::Paint:
    case QEvent::ToolTip:
    case QEvent::WindowActivate:
    case QEvent::ActivationChange:
    case QEvent::FocusIn:
        return true;
    default:
        return false;
    }
}

}  // namespace

bool Application::notify(QObject* receiver, QEvent* event)
{
    // Only the game's own thread stops: Qt's helper threads (the session bus's) finish their work.
    if ((ending && stoppedByTheEnd(event) && QThread::currentThread() == thread()) ||
        heldAtTheBoxLimit(receiver, event))
        return false;
    QString message;
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& e) {
        message = QString::fromUtf8(e.what());
    } catch (...) {
        // An exception outside the family is reported like one with an empty message.
    }
    // Shown after leaving the handler, so that the box's event loop does not run inside it.
    if (exceptionReport_)
        exceptionReport_(message);
    else
        showExceptionReport(message);
    return false;
}

void showExceptionReport(const QString& text)
{
    // The application's title: its display name, or else its name.
    QString caption = QGuiApplication::applicationDisplayName();
    if (caption.isEmpty())
        caption = QCoreApplication::applicationName();
    showMessageBox(text, caption, BoxIcon::Stop);
}

void requestEnd()
{
    const bool first = !ending;
    ending = true;
    if (first)
        hideEveryBoxForTheEnd();
    // Not quit(): that first closes every window. exit() makes every running event loop return
    // and the later ones return at once; the application then ends with code 0.
    QCoreApplication::exit(0);
}

bool endRequested()
{
    return ending;
}

void beep()
{
    QApplication::beep();
}

void openUrl(const QString& url)
{
    // Starts the browser detached, if there is one; the result is not examined.
    (void)QDesktopServices::openUrl(QUrl(url));
}

namespace {

// Qt has no application-wide hint delay; the style's tool tip wake-up delay is read instead.
class HintDelayStyle : public QProxyStyle {
public:
    HintDelayStyle(QStyle* base, int delay) : QProxyStyle(base), delay_(delay) {}

    void setDelay(int delay) { delay_ = delay; }

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override
    {
        if (hint == QStyle::SH_ToolTip_WakeUpDelay)
            return delay_;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }

private:
    int delay_;
};

QPointer<HintDelayStyle> hintDelayStyle;

// Called back on the application's LocaleChange, which the platform sends once it has updated
// QLocale::system().
class LocaleWatcher : public QObject {
public:
    LocaleWatcher(std::function<void(const QString&)> onChange, QObject* parent)
        : QObject(parent), onChange_(std::move(onChange))
    {
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // A filter on the application sees every object's events; only the application's own
        // announcement counts (Qt passes it on to every window as well).
        if (watched == QCoreApplication::instance() && event->type() == QEvent::LocaleChange && onChange_)
            onChange_(decimalSeparator());
        return false;
    }

private:
    std::function<void(const QString&)> onChange_;
};

}  // namespace

void setHintDelay(int milliseconds)
{
    // The classic look keeps the delay itself: the application's style is not set once more, which
    // would polish every window again.
    if (auto* classic = qobject_cast<ClassicStyle*>(QApplication::style())) {
        classic->setHintDelay(milliseconds);
        return;
    }
    if (hintDelayStyle && QApplication::style() == hintDelayStyle) {
        hintDelayStyle->setDelay(milliseconds);
        return;
    }
    // Wraps the style in use (the proxy takes it over), so everything else looks as before.
    auto* style = new HintDelayStyle(QApplication::style(), milliseconds);
    hintDelayStyle = style;
    QApplication::setStyle(style);
}

QString decimalSeparator()
{
    const QString separator = QLocale::system().decimalPoint();
    return separator.isEmpty() ? QStringLiteral(".") : separator;
}

void watchDecimalSeparator(std::function<void(const QString&)> onChange)
{
    QCoreApplication* app = QCoreApplication::instance();
    if (!app)
        return;
    app->installEventFilter(new LocaleWatcher(std::move(onChange), app));
}

// Destroying the application joins the Wayland client's event thread, which may wait in
// wl_display_read_events() for a read that the main thread prepared and will never finish: both
// wait for ever (seen about once in a few hundred exits on a loaded machine). Nothing of that
// teardown is needed once the program's own objects are gone and its output is written.
void endBeforeTheWaylandTeardown(int exitCode)
{
    if (QGuiApplication::platformName() != QLatin1String("wayland"))
        return;
    std::fflush(nullptr);
    std::_Exit(exitCode);
}

}  // namespace toolkit
