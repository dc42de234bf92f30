#include "ui/WindowFonts.h"

#include <QFile>
#include <QFont>
#include <QFontDatabase>

namespace kvintra {
namespace {

const char* const kBundledTahomaFiles[] = {
    "/usr/share/wine/fonts/tahoma.ttf",
    "/usr/share/wine/fonts/tahomabd.ttf",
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
