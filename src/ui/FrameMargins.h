#pragma once
// The frame the window manager will draw around a top-level window that is not shown yet.
// Centring a window needs its framed size before it is mapped, or it lands off centre by
// half a title bar; once shown it would have to jump. On X11 the window manager is asked for
// its estimate (_NET_REQUEST_FRAME_EXTENTS, answered in _NET_FRAME_EXTENTS); elsewhere, or
// when the window manager does not answer, the margins are empty.

#include <QMargins>

class QWidget;

namespace kvintra::qt {

// In device-independent pixels. Creates the native window if it does not exist yet; waits for
// the window manager's answer at most a quarter of a second.
QMargins ExpectedFrameMargins(QWidget& window);

}  // namespace kvintra::qt
