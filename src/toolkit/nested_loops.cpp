/*
 * Keeps a count of live NestedLoop objects and a list of held callbacks, which the destructor that
 * brings the count to zero hands to the event queue.
 */
#include "nested_loops.h"

#include "timer.h"

#include <QMetaObject>
#include <QObject>
#include <QPointer>

#include <utility>
#include <vector>

namespace toolkit {

namespace {

int depth = 0;

struct Waiting {
    QPointer<QObject> context;
    std::function<void()> then;
};
std::vector<Waiting> waiting;

void post(Waiting& w)
{
    // A context destroyed during the wait has nulled its QPointer, so its callback is dropped.
    if (w.context)
        QMetaObject::invokeMethod(w.context.data(), std::move(w.then), Qt::QueuedConnection);
}

}  // namespace

NestedLoop::NestedLoop()
{
    ++depth;
    letTimersFallDueInANestedLoop();
}

NestedLoop::~NestedLoop()
{
    // With two loops, the inner one's end takes depth from 2 to 1 and posts nothing.
    if (--depth > 0)
        return;
    // Posted, not called: the frame that ran this loop goes on first and returns.
    std::vector<Waiting> ready;
    ready.swap(waiting);
    for (Waiting& w : ready)
        post(w);
}

int nestedLoops()
{
    return depth;
}

void afterNestedLoops(QObject* context, std::function<void()> then)
{
    Waiting w{context, std::move(then)};
    if (depth == 0)
        post(w);
    else
        waiting.push_back(std::move(w));
}

}  // namespace toolkit
