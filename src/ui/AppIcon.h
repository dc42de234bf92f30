#pragma once
// The program's icon, used for the window and the application alike.

#include <QIcon>

namespace kvintra::qt {

QIcon AppIcon();

}  // namespace kvintra::qt
