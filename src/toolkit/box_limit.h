// The most message boxes that may wait at once, without Qt, so that every front end of the game
// can hold the same limit.
#pragma once

namespace toolkit {

// How many boxes may wait at once. Every box waits in an event loop of its own, nested on the
// one stack, and holds its window. Measured in the game: a day tick's box takes 1.5 KB of stack,
// a report of a key typed into a price field at most 5 KB, and a box about 170 KB of memory, so
// 1000 boxes stay within 1.5 to 5 MB of an 8 MB stack and under 200 MB. At the limit no further
// handler is entered: a timer tick that falls due stays pending (at most one per timer) and fires
// once a box has closed, and the newest box alone takes the player's input until one closes.
inline constexpr int kMaxOpenBoxes = 1000;

}  // namespace toolkit
