#pragma once
// The window is drawn in Tahoma at 11 pixels and the credits in "MS Sans Serif" at 11 pixels.
// Linux desktops rarely have either, but Debian's fonts-wine ships both outside fontconfig's
// search path (a metric-compatible Tahoma, and "MS Sans Serif" as bitmap strikes that are
// legible at 11 pixels); registering them keeps every text at the width the layout was made
// for. Where "MS Sans Serif" is missing the credits are in Tahoma; without either, Qt's
// fallback is used quietly.

#include <QFont>
#include <QString>

#include "form/Form1Layout.h"
#include "ui/QtConversions.h"

namespace kvintra::qt {

inline const QString kWindowFontFamily = ToQString(form::kWindowFont.face);
inline const QString kCreditFontFamily = ToQString(form::kCreditFont.face);

// Debian's fonts-wine faces; only the regular ones, since nothing in the window is bold.
inline const QString kBundledTahoma = QStringLiteral(KVINTRA_WINE_FONTS "/tahoma.ttf");
inline const QString kBundledMsSansSerif = QStringLiteral(KVINTRA_WINE_FONTS "/ms_sans_serif.ttf");

// Safe to call more than once; does the work the first time.
void RegisterWindowFonts();

// Tahoma at 11 pixels; and "MS Sans Serif" at 11 pixels for the credits, or Tahoma where
// the system has no "MS Sans Serif".
QFont WindowFont();
QFont CreditFont();

}  // namespace kvintra::qt
