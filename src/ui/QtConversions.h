#pragma once
// Conversions from the window's plain description to Qt: its rectangles, texts and colours
// as Qt's.

#include <QColor>
#include <QRect>
#include <QString>
#include <string_view>

#include "form/Form1Layout.h"

namespace kvintra::qt {

inline QRect ToQRect(const form::Rect& r) {
    return {r.left, r.top, r.width, r.height};
}

inline QString ToQString(std::string_view utf8) {
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

inline QColor ToQColor(const form::Rgb& c) {
    return {c.red, c.green, c.blue};
}

}  // namespace kvintra::qt
