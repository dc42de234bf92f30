#pragma once
// The window is drawn in Tahoma at 11 pixels. Linux desktops rarely have Tahoma, but Debian's
// fonts-wine ships a metric-compatible face outside fontconfig's search path; registering it
// keeps every text at the width the layout was made for. The credit labels ask for
// "MS Sans Serif" and get the same face where that is missing. Without either, Qt's fallback
// is used quietly.

#include <QFont>
#include <QString>

namespace kvintra {

inline const QString kWindowFontFamily = QStringLiteral("Tahoma");
inline const QString kCreditFontFamily = QStringLiteral("MS Sans Serif");
inline constexpr int kWindowFontPixels = 11;

// Debian's fonts-wine Tahoma; only the regular face, since nothing in the window is bold.
inline const QString kBundledTahoma = QStringLiteral("/usr/share/wine/fonts/tahoma.ttf");

// Safe to call more than once; does the work the first time.
void RegisterWindowFonts();

// Tahoma at 11 pixels; and "MS Sans Serif" at 11 pixels for the credits, or Tahoma where
// the system has no "MS Sans Serif".
QFont WindowFont();
QFont CreditFont();

}  // namespace kvintra
