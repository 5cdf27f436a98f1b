// kuflomat --scores: the best games in a terminal, without a display.
#pragma once

namespace startup {

// Prints the list to standard output (and what went wrong with its file, one line on standard
// error) and returns the exit code, 0 also when the file could not be read.
int printBestGames();

}  // namespace startup
