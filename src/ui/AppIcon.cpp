#include "ui/AppIcon.h"

#include <QImage>
#include <QPixmap>

#include "ui/AppIconPixels.h"

namespace kvintra::qt {

QIcon AppIcon() {
    // Built from pixels compiled in: reading the PNG would load Qt's image plugins to probe
    // its format, which costs start-up time and memory.
    const QImage image(kAppIconPixels.data(), kAppIconSize, kAppIconSize, kAppIconSize * 4,
                       QImage::Format_RGBA8888);
    return QIcon(QPixmap::fromImage(image));
}

}  // namespace kvintra::qt
