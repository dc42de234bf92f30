#include "ui/AppIcon.h"

namespace kvintra {

QIcon AppIcon() { return QIcon(QStringLiteral(":/kvintra/kvintra-32.png")); }

}  // namespace kvintra
