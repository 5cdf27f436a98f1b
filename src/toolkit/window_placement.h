// Where the game's windows open, and that a dialog stays on screen.
#pragma once

class QWidget;

namespace toolkit {

// Centres the window's whole frame, title bar included, on the desktop. The frame is known only
// once the window manager has framed the window: until then the last frame seen stands for it,
// and the window is centred again as soon as its own frame (and, for a message box, its final
// size) is known.
void centreOnDesktop(QWidget* window);

// A window that must not be minimised: some window managers offer minimise on every window,
// whatever the window asks for (openbox minimises a dialog's main window with it, leaving nothing
// on screen to come back to). Such a window comes straight back.
void keepFromMinimising(QWidget* window);

// Call before the window is shown. A window system that places windows itself (a Wayland
// compositor: there a program cannot place its windows) puts a window that belongs to none
// anywhere, often far from the game; made the main window's transient, it opens over it. Only
// that: the window gets no owner (it stays non-modal, nothing waits for it, it outlives the main
// window), and elsewhere (X11, where the game places its windows itself) nothing changes.
void keepOverTheMainWindow(QWidget* window);

}  // namespace toolkit
