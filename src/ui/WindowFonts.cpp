#include "ui/WindowFonts.h"

#include <QFile>
#include <QFont>
#include <QFontDatabase>

namespace kvintra {
namespace {

// Only the regular face: nothing in the window is bold.
const char* const kBundledTahomaFiles[] = {
    "/usr/share/wine/fonts/tahoma.ttf",
};

}  // namespace

void RegisterWindowFonts() {
    static const bool registered = [] {
        if (!QFontDatabase::families().contains(kWindowFontFamily)) {
            for (const char* path : kBundledTahomaFiles) {
                if (QFile::exists(QString::fromLatin1(path))) {
                    QFontDatabase::addApplicationFont(QString::fromLatin1(path));
                }
            }
        }
        QFont::insertSubstitution(kCreditFontFamily, kWindowFontFamily);
        return true;
    }();
    (void)registered;
}

}  // namespace kvintra
