#pragma once
// The help panel's text, one string per line. Several lines end in a space, as written.

#include <QStringList>

namespace kvintra {

QStringList HelpTextLines();

}  // namespace kvintra
