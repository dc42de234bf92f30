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

// Adds a font file to the application's fonts unless the family is installed already or
// the file is missing.
void RegisterUnlessInstalled(const QStringList& installed, const QString& family,
                             const QString& file) {
    if (!installed.contains(family) && QFile::exists(file)) {
        QFontDatabase::addApplicationFont(file);
    }
}

}  // namespace

void RegisterWindowFonts() {
    static const bool registered = [] {
        const QStringList installed = QFontDatabase::families();
        RegisterUnlessInstalled(installed, kWindowFontFamily, kBundledTahoma);
        RegisterUnlessInstalled(installed, kCreditFontFamily, kBundledMsSansSerif);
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
