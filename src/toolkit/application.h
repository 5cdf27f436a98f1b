// Application services: the default exception report at every event entry, the end request,
// beep, opening a web address, the hint delay and the locale's decimal separator.
#pragma once

#include <QApplication>
#include <QString>

#include <functional>

namespace toolkit {

class Application : public QApplication {
    Q_OBJECT
public:
    Application(int& argc, char** argv);

    // The program's report of an exception that escapes an event handler, given the exception's
    // message (empty for one outside the std::exception family). The program decides the report's
    // text; without one installed, the message is shown as it is.
    using ExceptionReport = std::function<void(const QString& message)>;
    void setExceptionReport(ExceptionReport report);

    // Exceptions never cross Qt's event loop: what escapes an event handler goes to the exception
    // report, and the program goes on.
    bool notify(QObject* receiver, QEvent* event) override;

private:
    ExceptionReport exceptionReport_;
};

// Shows an exception report's text in a box owned by the application: the application's title
// as caption, the stop icon, OK.
void showExceptionReport(const QString& text);

// Ends the application once control is back in its main event loop (exit code 0); every running
// nested loop returns, the open message boxes leave the screen at once, and the other windows stay
// as they are. From then on no handler starts: no timer fires, no input or queued call is
// delivered, nothing is painted, and no message box opens, so the handlers that wait in boxes
// unwind at once.
void requestEnd();

// Whether the end has been requested.
bool endRequested();

// Called once the program's own work is done, with its exit code: on Wayland the process ends
// here, its output flushed, without the platform's teardown (Qt 6.4's Wayland client can hang for
// good in it); elsewhere it returns and the application is destroyed as usual.
void endBeforeTheWaylandTeardown(int exitCode);

// The system's default sound.
void beep();

// Asks the system to open a web address in the default browser; the result is not examined.
void openUrl(const QString& url);

// How long the mouse must rest on a control before its hint appears.
void setHintDelay(int milliseconds);

// The locale's decimal separator, "." if the locale has none.
QString decimalSeparator();

// Calls `onChange` with the new separator whenever the system announces new locale settings.
void watchDecimalSeparator(std::function<void(const QString&)> onChange);

}  // namespace toolkit
