// The guard at every handler entry.
#pragma once

#include "errors.h"
#include "game.h"

#include <exception>
#include <new>
#include <optional>
#include <string>

namespace kuflomat {

// The report is made inside the catch and shown after it: the exception is gone by the time its
// box opens, so the handlers that run nested while the box waits keep no copy of its message.
// The report lives in a block of its own: with it alive, the host's refresh after every handler
// would be a call that may raise past an object to destroy, in WebAssembly a trip through the
// module's script.
template <class Body>
void Game::handlerEntry(Body&& body)
{
    {
        std::optional<std::string> report;
        try {
            body();
        } catch (const Exception& e) {
            report = exceptionReportText(e.message());
        } catch (const std::bad_alloc& e) {
            if (!host_.reportsOutOfMemory())
                throw;
            report = exceptionReportText(e.what());
        } catch (const std::exception& e) {
            report = exceptionReportText(e.what());
        }
        if (report)
            reportException(*report);
    }
    host_.stateChanged();
}

}  // namespace kuflomat
