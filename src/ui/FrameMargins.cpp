#include "ui/FrameMargins.h"

#include <QGuiApplication>
#include <QWidget>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string_view>

#if __has_include(<xcb/xcb.h>)
#include <poll.h>
#include <xcb/xcb.h>

#include <QtGui/qguiapplication_platform.h>
#define KVINTRA_HAVE_XCB 1
#endif

namespace kvintra::qt {

#ifdef KVINTRA_HAVE_XCB
namespace {

template <typename Reply>
using ReplyPtr = std::unique_ptr<Reply, decltype(&std::free)>;

template <typename Reply>
ReplyPtr<Reply> Owned(Reply* reply) {
    return ReplyPtr<Reply>(reply, &std::free);
}

xcb_atom_t Atom(xcb_connection_t* connection, std::string_view name) {
    const auto reply = Owned(xcb_intern_atom_reply(
        connection,
        xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(name.size()), name.data()),
        nullptr));
    return reply ? reply->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
}

bool WindowManagerSupports(xcb_connection_t* connection, xcb_window_t root, xcb_atom_t wanted) {
    const auto reply = Owned(xcb_get_property_reply(
        connection,
        xcb_get_property(connection, 0, root, Atom(connection, "_NET_SUPPORTED"), XCB_ATOM_ATOM, 0,
                         1024),
        nullptr));
    if (!reply || reply->format != 32) return false;
    const auto* atoms = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply.get()));
    const int count = xcb_get_property_value_length(reply.get()) / 4;
    for (int i = 0; i < count; ++i) {
        if (atoms[i] == wanted) return true;
    }
    return false;
}

}  // namespace

QMargins ExpectedFrameMargins(QWidget& window) {
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11) return {};
    xcb_connection_t* connection = x11->connection();
    const auto id = static_cast<xcb_window_t>(window.winId());

    const auto tree =
        Owned(xcb_query_tree_reply(connection, xcb_query_tree(connection, id), nullptr));
    if (!tree) return {};
    const xcb_atom_t request = Atom(connection, "_NET_REQUEST_FRAME_EXTENTS");
    const xcb_atom_t extents = Atom(connection, "_NET_FRAME_EXTENTS");
    if (!WindowManagerSupports(connection, tree->root, request)) return {};

    // The answer is a property on our window, announced by a PropertyNotify. Qt's own
    // connection delivers its events to Qt, so a connection of our own listens for it
    // (each client selects its own events); it is asked for before the request is sent.
    const auto listener = std::unique_ptr<xcb_connection_t, decltype(&xcb_disconnect)>(
        xcb_connect(nullptr, nullptr), &xcb_disconnect);
    if (xcb_connection_has_error(listener.get())) return {};
    const std::uint32_t mask = XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_change_window_attributes(listener.get(), id, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(listener.get());
    // (A round trip: the selection is in place before the request goes out.)
    Owned(xcb_get_input_focus_reply(listener.get(), xcb_get_input_focus(listener.get()), nullptr));

    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = id;
    message.type = request;
    xcb_send_event(connection, 0, tree->root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char*>(&message));
    xcb_flush(connection);

    const auto read = [&]() -> std::optional<QMargins> {
        const auto reply = Owned(xcb_get_property_reply(
            listener.get(),
            xcb_get_property(listener.get(), 0, id, extents, XCB_ATOM_CARDINAL, 0, 4), nullptr));
        if (!reply || reply->format != 32 || xcb_get_property_value_length(reply.get()) != 16) {
            return std::nullopt;
        }
        const auto* v = static_cast<const std::uint32_t*>(xcb_get_property_value(reply.get()));
        // Left, right, top, bottom in device pixels; the window's geometry is in
        // device-independent ones.
        const qreal ratio = window.devicePixelRatioF();
        const auto logical = [ratio](std::uint32_t pixels) {
            return qRound(static_cast<qreal>(pixels) / ratio);
        };
        return QMargins(logical(v[0]), logical(v[2]), logical(v[1]), logical(v[3]));
    };
    // A window manager answers within milliseconds; one that does not is not waited for
    // beyond a quarter of a second.
    if (const auto margins = read()) return *margins;  // set already, from an earlier request
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(250);
    pollfd events{xcb_get_file_descriptor(listener.get()), POLLIN, 0};
    for (;;) {
        while (const auto event = Owned(xcb_poll_for_event(listener.get()))) {
            if ((event->response_type & 0x7F) != XCB_PROPERTY_NOTIFY) continue;
            const auto* changed = reinterpret_cast<const xcb_property_notify_event_t*>(event.get());
            if (changed->atom != extents) continue;
            if (const auto margins = read()) return *margins;
        }
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0 || poll(&events, 1, static_cast<int>(left.count())) <= 0) return {};
    }
}

#else

QMargins ExpectedFrameMargins(QWidget&) {
    return {};
}

#endif

}  // namespace kvintra::qt
