#include "ui/WindowFonts.h"

#include <QFile>
#include <QFont>
#include <QFontDatabase>

namespace kvintra {
namespace {

QFont FontOf(const QString& family) {
    QFont font(family);
    font.setPixelSize(kWindowFontPixels);
    return font;
}

}  // namespace

void RegisterWindowFonts() {
    static const bool registered = [] {
        if (!QFontDatabase::families().contains(kWindowFontFamily) &&
            QFile::exists(kBundledTahoma)) {
            QFontDatabase::addApplicationFont(kBundledTahoma);
        }
        return true;
    }();
    (void)registered;
}

QFont WindowFont() {
    return FontOf(kWindowFontFamily);
}

QFont CreditFont() {
    // Resolved here rather than through a font substitution, which would make Qt work out a
    // fallback list for a family that is not installed.
    RegisterWindowFonts();
    const bool installed = QFontDatabase::families().contains(kCreditFontFamily);
    return FontOf(installed ? kCreditFontFamily : kWindowFontFamily);
}

}  // namespace kvintra
