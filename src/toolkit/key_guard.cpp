#include "key_guard.h"

#include <QEvent>
#include <QKeyEvent>
#include <QObject>
#include <QWidget>

#include <set>
#include <utility>

namespace toolkit {

namespace {

// The guard's name among the window's children: it has no meta-object of its own to be found by.
constexpr const char* kGuardName = "toolkit-key-guard";

std::chrono::milliseconds steadyNow()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch());
}

MonotonicClock& guardClock()
{
    static MonotonicClock clock = steadyNow;
    return clock;
}

std::chrono::milliseconds now()
{
    return guardClock()();
}

// Sits on the window and on each of its widgets: the key events go to the focused widget first,
// and the shortcuts (a button's mnemonic, Escape) are asked for through it.
class KeyGuard : public QObject {
public:
    explicit KeyGuard(QWidget* window) : QObject(window), since_(now())
    {
        setObjectName(QLatin1String(kGuardName));
        window->installEventFilter(this);
        for (QWidget* widget : window->findChildren<QWidget*>())
            widget->installEventFilter(this);
    }

    bool takesKeys() const { return now() - since_ >= kNewWindowKeyDelay; }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::ShortcutOverride:
            // Taken by the filter, so that no shortcut acts on a key the window ignores.
            if (holds(static_cast<QKeyEvent*>(event), false)) {
                event->accept();
                return true;
            }
            return false;
        case QEvent::KeyPress:
            return holdPress(static_cast<QKeyEvent*>(event));
        case QEvent::KeyRelease:
            return holdRelease(static_cast<QKeyEvent*>(event));
        case QEvent::Shortcut:
            // A shortcut reached by a key the window took has passed ShortcutOverride already.
            return !takesKeys();
        default:
            return false;
        }
    }

private:
    // Whether the key `event` is kept from the window: early, or one that went down before the
    // window took keys. `press` records a fresh press that the window takes.
    bool holds(const QKeyEvent* event, bool press)
    {
        if (!takesKeys())
            return true;
        if (!event->isAutoRepeat()) {
            if (press)
                down_.insert(event->key());
            return false;
        }
        return !down_.contains(event->key());
    }

    bool holdPress(QKeyEvent* event)
    {
        const bool held = holds(event, true);
        if (held)
            event->accept();
        return held;
    }

    bool holdRelease(QKeyEvent* event)
    {
        const int key = event->key();
        const bool held = !takesKeys() || !down_.contains(key);
        if (!event->isAutoRepeat())
            down_.erase(key);
        if (held)
            event->accept();
        return held;
    }

    std::chrono::milliseconds since_;
    std::set<int> down_;  // the keys pressed since the window took keys, still down
};

}  // namespace

void setKeyGuardClock(MonotonicClock clock)
{
    guardClock() = clock ? std::move(clock) : MonotonicClock(steadyNow);
}

void guardKeys(QWidget* window)
{
    delete window->findChild<QObject*>(QLatin1String(kGuardName), Qt::FindDirectChildrenOnly);
    new KeyGuard(window);
}

bool takesKeys(const QWidget* window)
{
    const auto* guard = static_cast<const KeyGuard*>(
        window->findChild<QObject*>(QLatin1String(kGuardName), Qt::FindDirectChildrenOnly));
    return !guard || guard->takesKeys();
}

}  // namespace toolkit
