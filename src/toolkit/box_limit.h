// The most message boxes that may wait at once, without Qt, so that every front end of the game
// can hold the same limit.
#pragma once

namespace toolkit {

// How many boxes may wait at once. Every box waits in an event loop of its own, nested on the
// one stack, and holds its window. Measured in the game: a day tick's box takes 1.5 KB of stack,
// a report of a key typed into a price field at most 5 KB, so 1000 boxes stay within 1.5 to 5 MB
// of an 8 MB stack. A box is never larger than the screen, its text at most 30 lines, and a box
// that a newer one covers gives up its picture: 999 boxes of a 100 000-letter text hold about
// 95 MB. At the limit no further handler is entered: a timer tick that falls due stays pending (at
// most one per timer) and fires once a box has closed, and the newest box alone takes the
// player's input until one closes, except the main window's close box, Ctrl+Q and, on the desktop,
// its menus, where only "Zakończ" is enabled meanwhile: these end the game.
inline constexpr int kMaxOpenBoxes = 1000;

}  // namespace toolkit
