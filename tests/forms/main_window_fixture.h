// The eight real windows around one game, created as the program creates them, with a host that
// records the end request and the web address instead of acting on them.
#pragma once

#include "About.h"
#include "Help.h"
#include "Lokal.h"
#include "Main.h"
#include "Opcje.h"
#include "Przeciwnik.h"
#include "Reklama.h"
#include "Tips.h"
#include "designed_dialog.h"
#include "key_guard.h"
#include "window_host.h"
#include "windows.h"

#include "chance.h"
#include "game.h"

#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class RecordingHost : public WindowHost {
public:
    void requestEnd() override { ++endRequests; }
    void openUrl(const std::string& url) override { openedUrls.push_back(url); }
    // The real clock, moved on by `clockShift` seconds: a test that needs another roll at once
    // moves the clock rather than waiting a second for it.
    std::int64_t clockSeconds() override { return WindowHost::clockSeconds() + clockShift; }

    std::int64_t clockShift = 0;
    int endRequests = 0;
    std::vector<std::string> openedUrls;
};

// The tests' handles on the windows, by their design names, while a GameWindows lives.
inline TMainForm* MainForm = nullptr;
inline TReklamaForm* ReklamaForm = nullptr;
inline TOpcjeForm* OpcjeForm = nullptr;
inline TAboutForm* AboutForm = nullptr;
inline THelpForm* HelpForm = nullptr;
inline TPrzeciwnikForm* PrzeciwnikForm = nullptr;
inline TTipsForm* TipsForm = nullptr;
inline TLokalForm* LokalForm = nullptr;

struct GameWindows {
    GameWindows()
    {
        mainWindow = createWindows(game, host);
        MainForm = mainWindow.get();
        ReklamaForm = dialog<TReklamaForm>("ReklamaForm");
        OpcjeForm = dialog<TOpcjeForm>("OpcjeForm");
        AboutForm = dialog<TAboutForm>("AboutForm");
        HelpForm = dialog<THelpForm>("HelpForm");
        PrzeciwnikForm = dialog<TPrzeciwnikForm>("PrzeciwnikForm");
        TipsForm = dialog<TTipsForm>("TipsForm");
        LokalForm = dialog<TLokalForm>("LokalForm");
    }

    ~GameWindows()
    {
        host.detach();
        MainForm = nullptr;
        ReklamaForm = nullptr;
        OpcjeForm = nullptr;
        AboutForm = nullptr;
        HelpForm = nullptr;
        PrzeciwnikForm = nullptr;
        TipsForm = nullptr;
        LokalForm = nullptr;
    }

    // Stops every timer of the game, so that nothing of the game interrupts a test.
    void stopTimers() const
    {
        for (QWidget* window : QApplication::topLevelWidgets())
            for (QTimer* timer : window->findChildren<QTimer*>())
                timer->stop();
    }

    // Shows the main window with every timer of the game standing still; true once the window is
    // active.
    bool showStill() const
    {
        stopTimers();
        MainForm->show();
        MainForm->activateWindow();
        return QTest::qWaitForWindowActive(MainForm);
    }

    template <class Dialog>
    Dialog* dialog(const char* name) const
    {
        return static_cast<Dialog*>(
            mainWindow->findChild<QWidget*>(QString::fromLatin1(name), Qt::FindDirectChildrenOnly));
    }

    template <class Widget>
    Widget* control(const char* name) const
    {
        return mainWindow->findChild<Widget*>(QString::fromLatin1(name));
    }

    RecordingHost host;
    kuflomat::SeededDraw dice;
    kuflomat::Game game{host, dice};
    std::unique_ptr<TMainForm> mainWindow;
};

// Calls `whileOpen` with the first window of `candidates` that becomes visible after `trigger`
// starts (a modal dialog or a message box waits inside `trigger`, or opens right after it), then
// closes that window.
// Gives up after two seconds so that a window that never opens fails the test instead of hanging it.
inline QWidget* whileWindowOpen(const std::function<void()>& trigger,
                                const std::function<QList<QWidget*>()>& candidates,
                                const std::function<void(QWidget*)>& whileOpen)
{
    QWidget* opened = nullptr;
    QTimer poll;
    int attempts = 0;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        for (QWidget* window : candidates()) {
            if (window && window->isVisible()) {
                poll.stop();
                opened = window;
                whileOpen(window);
                window->close();
                return;
            }
        }
        if (++attempts > 200)
            poll.stop();
    });
    poll.start(10);
    trigger();
    // A dialog opens from the event loop once the key or click has been handled.
    while (poll.isActive())
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 20);
    return opened;
}

inline QList<QWidget*> dialogs()
{
    return {ReklamaForm, OpcjeForm, AboutForm, HelpForm, PrzeciwnikForm, TipsForm, LokalForm};
}

// The top-level window of that design name, with its controls built (a dialog builds them when
// it is first shown).
inline QWidget* designedWindow(std::string_view name)
{
    const QString wanted = QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->objectName() != wanted)
            continue;
        if (auto* dialog = dynamic_cast<forms::DesignedDialog*>(window))
            dialog->ensureControls();
        return window;
    }
    return nullptr;
}

// Waits until a window that has just come takes the player's keys (a box ignores them at first),
// as a player reading it does; false after half a minute.
inline bool takesKeysSoon(const QWidget* window)
{
    return QTest::qWaitFor([window] { return toolkit::takesKeys(window); }, 30000);
}

inline QList<QWidget*> messageBoxes()
{
    QList<QWidget*> boxes;
    for (QWidget* window : QApplication::topLevelWidgets())
        if (qobject_cast<QMessageBox*>(window))
            boxes.push_back(window);
    return boxes;
}
