#pragma once
// The program's icon, used for the window and the application alike.

#include <QIcon>

namespace kvintra {

QIcon AppIcon();

}  // namespace kvintra
