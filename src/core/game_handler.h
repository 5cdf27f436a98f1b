// The guard at every handler entry.
#pragma once

#include "errors.h"
#include "game.h"

#include <exception>

namespace kuflomat {

template <class Body>
void Game::handlerEntry(Body&& body)
{
    try {
        body();
    } catch (const std::exception& e) {
        reportException(e.what());
    }
    host_.stateChanged();
}

}  // namespace kuflomat
