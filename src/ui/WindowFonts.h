#pragma once
// The window is drawn in Tahoma at 11 pixels. Linux desktops rarely have Tahoma, but Debian's
// fonts-wine ships a metric-compatible face outside fontconfig's search path; registering it
// keeps every text at the width the layout was made for. "MS Sans Serif", used by the credit
// labels, is mapped to the same face. Without either, Qt's fallback is used quietly.

#include <QString>

namespace kvintra {

inline const QString kWindowFontFamily = QStringLiteral("Tahoma");
inline const QString kCreditFontFamily = QStringLiteral("MS Sans Serif");
inline constexpr int kWindowFontPixels = 11;

// Safe to call more than once; does the work the first time.
void RegisterWindowFonts();

}  // namespace kvintra
