/*
 * Reads window properties and geometry from the X server over the connection Qt already holds, and
 * sends it the minimise request. The queries wait for their reply at once, so each result is the
 * server's state at that moment. Properties go through one helper that returns 32-bit items, and a
 * property not yet set gives an empty result, which lets tests poll until the window manager has
 * done its work. The functions need Qt to run on the xcb platform.
 */
#include "x11_frames.h"

#include <QGuiApplication>
#include <QWidget>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

namespace x11 {

namespace {

xcb_connection_t* connection()
{
    // The native interface is null when Qt runs on another platform than X11.
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

xcb_window_t root()
{
    return xcb_setup_roots_iterator(xcb_get_setup(connection())).data->root;
}

xcb_atom_t atom(const char* name)
{
    // The 0 asks the server to create the atom if it does not exist, so an unknown name still
    // gives a valid atom and the property lookup simply finds nothing.
    const auto cookie = xcb_intern_atom(connection(), 0, static_cast<std::uint16_t>(std::strlen(name)), name);
    // xcb allocates replies with malloc and leaves them to the caller, hence std::free as the
    // deleter.
    std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
        xcb_intern_atom_reply(connection(), cookie, nullptr), &std::free);
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

QString atomName(xcb_atom_t value)
{
    std::unique_ptr<xcb_get_atom_name_reply_t, decltype(&std::free)> reply(
        xcb_get_atom_name_reply(connection(), xcb_get_atom_name(connection(), value), nullptr), &std::free);
    if (!reply)
        return {};
    // The name in the reply has no terminating zero, so its length must be passed.
    return QString::fromLatin1(xcb_get_atom_name_name(reply.get()), xcb_get_atom_name_name_length(reply.get()));
}

// A property as 32-bit items; empty when absent.
std::vector<std::uint32_t> property(xcb_window_t window, const char* name)
{
    // Offset and length count 32-bit units, so at most 64 items are read.
    const auto cookie = xcb_get_property(connection(), 0, window, atom(name), XCB_GET_PROPERTY_TYPE_ANY, 0, 64);
    std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> reply(
        xcb_get_property_reply(connection(), cookie, nullptr), &std::free);
    // An absent property comes back with format 0 and is turned away here too.
    if (!reply || reply->format != 32)
        return {};
    const auto* items = static_cast<const std::uint32_t*>(xcb_get_property_value(reply.get()));
    // The length is in bytes: 16 bytes make 4 items.
    return std::vector<std::uint32_t>(items, items + xcb_get_property_value_length(reply.get()) / 4);
}

xcb_window_t id(const QWidget* window)
{
    return static_cast<xcb_window_t>(window->winId());
}

}  // namespace

bool windowManagerRunning()
{
    return connection() && !property(root(), "_NET_SUPPORTING_WM_CHECK").empty();
}

QStringList allowedActions(const QWidget* window)
{
    QStringList names;
    for (std::uint32_t action : property(id(window), "_NET_WM_ALLOWED_ACTIONS"))
        names << atomName(action);
    return names;
}

std::optional<MotifHints> motifHints(const QWidget* window)
{
    const std::vector<std::uint32_t> items = property(id(window), "_MOTIF_WM_HINTS");
    // Flags, functions and decorations come first in the property; further items are ignored.
    if (items.size() < 3)
        return std::nullopt;
    return MotifHints{items[0], items[1], items[2]};
}

std::optional<QMargins> frameExtents(const QWidget* window)
{
    const std::vector<std::uint32_t> items = property(id(window), "_NET_FRAME_EXTENTS");
    if (items.size() < 4)
        return std::nullopt;
    // The property's order is left, right, top, bottom, while QMargins takes left, top, right,
    // bottom: items 1, 1, 20, 5 become QMargins(1, 20, 1, 5).
    return QMargins(int(items[0]), int(items[2]), int(items[1]), int(items[3]));
}

QRect clientRect(const QWidget* window)
{
    xcb_connection_t* c = connection();
    std::unique_ptr<xcb_get_geometry_reply_t, decltype(&std::free)> geometry(
        xcb_get_geometry_reply(c, xcb_get_geometry(c, id(window)), nullptr), &std::free);
    // A window manager usually puts the window inside its frame, and the geometry's own position
    // is relative to that parent; translating the point 0,0 gives the position on the root.
    std::unique_ptr<xcb_translate_coordinates_reply_t, decltype(&std::free)> origin(
        xcb_translate_coordinates_reply(c, xcb_translate_coordinates(c, id(window), root(), 0, 0), nullptr),
        &std::free);
    if (!geometry || !origin)
        return {};
    return QRect(origin->dst_x, origin->dst_y, geometry->width, geometry->height);
}

QRect frameRect(const QWidget* window)
{
    // Without known extents this equals the client rectangle. A client at 100,100 of 200x50 with
    // margins 1, 20, 1, 5 gives 99,80 of 202x75.
    return clientRect(window).marginsAdded(frameExtents(window).value_or(QMargins()));
}

QRect screenRect()
{
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection())).data;
    return QRect(0, 0, screen->width_in_pixels, screen->height_in_pixels);
}

bool iconic(const QWidget* window)
{
    const std::vector<std::uint32_t> state = property(id(window), "WM_STATE");
    return !state.empty() && state[0] == 3;  // IconicState
}

void requestMinimise(const QWidget* window)
{
    // ICCCM: a WM_CHANGE_STATE message with IconicState, sent to the root.
    xcb_client_message_event_t event{};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = id(window);
    event.type = atom("WM_CHANGE_STATE");
    event.data.data32[0] = 3;
    // These two masks on the root are what deliver the message to the window manager.
    xcb_send_event(connection(), 0, root(), XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&event));
    // No reply is awaited, so without the flush the request could stay in the output buffer.
    xcb_flush(connection());
}

}  // namespace x11
