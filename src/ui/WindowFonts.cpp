#include "ui/WindowFonts.h"

#include <QFile>
#include <QFont>
#include <QFontDatabase>

namespace kvintra::qt {
namespace {

QFont FontOf(const form::Font& face) {
    QFont font(ToQString(face.face));
    font.setPixelSize(face.pixelHeight);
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
    return FontOf(form::kWindowFont);
}

QFont CreditFont() {
    // Resolved here rather than through a font substitution, which would make Qt work out a
    // fallback list for a family that is not installed.
    RegisterWindowFonts();
    const bool installed = QFontDatabase::families().contains(kCreditFontFamily);
    return FontOf(installed ? form::kCreditFont : form::kWindowFont);
}

}  // namespace kvintra::qt
