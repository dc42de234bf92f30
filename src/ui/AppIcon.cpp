#include "ui/AppIcon.h"

#include <QSize>
#include <QString>

// The icon is compiled into this static library; its resources have to be registered by
// hand, since no code refers to their initialiser and the linker would drop it.
static void RegisterIconResource() {
    Q_INIT_RESOURCE(kvintra);
}

namespace kvintra {

QIcon AppIcon() {
    static const bool registered = (RegisterIconResource(), true);
    (void)registered;
    QIcon icon;
    icon.addFile(QStringLiteral(":/kvintra/kvintra-32.png"), QSize(32, 32));
    return icon;
}

}  // namespace kvintra
