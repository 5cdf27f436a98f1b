// A timer with the semantics the game's rules are written for: its handler is called again,
// nested, when the timer falls due while the handler still waits in a message box; at most one
// tick per timer is pending. While the most boxes wait (kMaxOpenBoxes), a tick stays pending.
#pragma once

#include <QObject>
#include <QTimer>

#include <functional>

namespace toolkit {

class ReentrantTimer : public QObject {
    Q_OBJECT
public:
    // Starts counting at once.
    ReentrantTimer(int intervalMs, std::function<void()> onTimer, QObject* parent = nullptr);

    int interval() const;
    // A changed interval restarts the wait from now; the same interval leaves it alone.
    // An interval of 0 or less stops the timer: it never falls due.
    void setInterval(int intervalMs);

private:
    void fallDue();
    void deliver();

    QTimer timer_;
    std::function<void()> onTimer_;
    bool pending_ = false;
};

}  // namespace toolkit
