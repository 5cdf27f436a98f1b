// The event loops nested on the one stack (a message box waiting, a dialog shown modally): a
// handler frame below one of them is still running. What must outlive every such frame (the
// objects of a game that has been replaced) is freed once none is left.
#pragma once

#include <functional>

class QObject;

namespace toolkit {

// Counts one nested event loop for as long as it lives.
class NestedLoop {
public:
    NestedLoop();
    ~NestedLoop();
    NestedLoop(const NestedLoop&) = delete;
    NestedLoop& operator=(const NestedLoop&) = delete;
};

// How many nested loops are running now.
int nestedLoops();

// Posts `then` to `context` once no nested loop is running: at once when none is. Nothing below
// it on the stack then waits in a loop, so no handler frame of what it frees is left.
void afterNestedLoops(QObject* context, std::function<void()> then);

}  // namespace toolkit
