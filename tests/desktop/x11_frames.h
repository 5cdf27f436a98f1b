// What the window manager says about our windows, read straight from the X server: the frame's
// extents, the actions it allows, the Motif hints we gave it, where the client window lies.
#pragma once

#include <QMargins>
#include <QRect>
#include <QStringList>

#include <cstdint>
#include <optional>

class QWidget;

namespace x11 {

// The Motif hints' function and decoration bits.
enum MotifBits : std::uint32_t {
    MotifResize = 1u << 1,
    MotifMinimize = 1u << 3,
    MotifMaximize = 1u << 4,
    MotifDecorMinimize = 1u << 5,
    MotifDecorMaximize = 1u << 6,
};

struct MotifHints {
    std::uint32_t flags = 0;
    std::uint32_t functions = 0;
    std::uint32_t decorations = 0;
};

// Whether a window manager runs on the display (it names itself on the root window).
bool windowManagerRunning();

// The window's _NET_WM_ALLOWED_ACTIONS, as atom names ("_NET_WM_ACTION_MINIMIZE", ...).
QStringList allowedActions(const QWidget* window);
std::optional<MotifHints> motifHints(const QWidget* window);
// _NET_FRAME_EXTENTS: the frame's left, top, right and bottom widths.
std::optional<QMargins> frameExtents(const QWidget* window);
// The client window's rectangle in root coordinates, and with its frame.
QRect clientRect(const QWidget* window);
QRect frameRect(const QWidget* window);
QRect screenRect();
// Whether the window manager has the window iconic (WM_STATE).
bool iconic(const QWidget* window);
// Asks the window manager to minimise the window, as its minimise button would.
void requestMinimise(const QWidget* window);

}  // namespace x11
