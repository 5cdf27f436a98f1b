// The whole game, run as a player runs it, brought to a number of open boxes by letters typed into
// a price field (each makes the price text no number, and the report of that waits in a box),
// each once the box before is shown, or with KUFLOMAT_TYPE_AT_ONCE set as soon as it has opened
// (the benchmark's harder case: the window manager then frames boxes long after newer ones cover
// them):
//   game_at_the_limit BOXES
// BOXES 0 or less fills the limit. Once that many boxes wait, it prints "ready WINDOW" (the main
// window's X id) and leaves the end to whoever runs it: the window manager's close of the main
// window, Ctrl+Q. It then exits with the game's own exit code, or with 3 when a box was shown
// after the end had been requested.
#include "game_program.h"

#include "application.h"
#include "box_limit.h"
#include "box_watch.h"
#include "game.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMainWindow>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>
#include <QWindow>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

// Watches what the player's end request must stop: a box that opens after it, and the end request
// itself (the main window closing, Ctrl+Q).
class EndWatch : public QObject {
public:
    EndWatch() { qApp->installEventFilter(this); }

    bool eventFilter(QObject* object, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::Show:
            if (auto* box = qobject_cast<QMessageBox*>(object)) {
                newest = box;
                ++open;
                most = std::max(most, open);
                boxesAfterTheEnd += requested;
            }
            break;
        case QEvent::Hide:
            if (qobject_cast<QMessageBox*>(object))
                --open;
            break;
        case QEvent::Close:
            if (qobject_cast<QMainWindow*>(object))
                request();
            break;
        case QEvent::ShortcutOverride:
        case QEvent::KeyPress: {
            const auto* key = static_cast<QKeyEvent*>(event);
            if (key->key() == Qt::Key_Q && (key->modifiers() & Qt::ControlModifier))
                request();
            break;
        }
        default:
            break;
        }
        return false;
    }

    // Printed at once with the calendar time, so that whoever runs the game can tell the game's
    // own part of an end from the window manager's delivery of the request.
    void request()
    {
        if (!requested) {
            sinceRequest.start();
            const auto now = std::chrono::system_clock::now().time_since_epoch();
            std::printf("request %lld\n",
                        static_cast<long long>(std::chrono::duration_cast<std::chrono::nanoseconds>(now).count()));
            std::fflush(stdout);
        }
        requested = true;
    }

    QElapsedTimer sinceRequest;
    QPointer<QMessageBox> newest;
    int open = 0;
    int most = 0;
    bool requested = false;
    int boxesAfterTheEnd = 0;
};

}  // namespace

int main(int argc, char** argv)
{
    int wanted = argc > 1 ? std::atoi(argv[1]) : 0;
    const bool paced = std::getenv("KUFLOMAT_TYPE_AT_ONCE") == nullptr;
    if (wanted <= 0 || wanted > toolkit::kMaxOpenBoxes)
        wanted = toolkit::kMaxOpenBoxes;
    toolkit::Application app(argc, argv);
    EndWatch watch;

    QTimer typist;
    int typed = 0;
    QObject::connect(&typist, &QTimer::timeout, [&] {
        QMainWindow* mainWindow = nullptr;
        for (QWidget* window : QApplication::topLevelWidgets())
            if (auto* candidate = qobject_cast<QMainWindow*>(window))
                mainWindow = candidate;
        if (!mainWindow || !mainWindow->isVisible())
            return;
        if (watch.open >= wanted) {
            typist.stop();
            // The window system's answers to the boxes' showing are handled first.
            QTimer::singleShot(1500, [&watch, mainWindow] {
                std::printf("ready 0x%llx, %d boxes, resident %ld kB\n",
                            static_cast<unsigned long long>(mainWindow->winId()), watch.open, stress::residentKb());
                std::fflush(stdout);
            });
            return;
        }
        if (typed > watch.open)
            return;  // the letter before has not opened its box yet
        // As a player types: once the window manager has framed and shown the box before. Typed
        // faster, a thousand boxes flood the window manager, which then works for minutes.
        if (paced && watch.newest && !watch.newest->windowHandle()->isExposed())
            return;
        // Posted to the field itself: each letter's box then waits in the loop of the box before.
        auto* field = mainWindow->findChild<QLineEdit*>(QStringLiteral("Edit1"));
        field->setCursorPosition(field->text().size());
        QCoreApplication::postEvent(field,
                                    new QKeyEvent(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a")));
        ++typed;
    });
    typist.start(0);

    const int exitCode = runGame(app);
    std::printf("ended %lld ms after the request: boxes shown after it %d\n",
                static_cast<long long>(watch.sinceRequest.elapsed()), watch.boxesAfterTheEnd);
    return watch.boxesAfterTheEnd > 0 ? 3 : exitCode;
}
