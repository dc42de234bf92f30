#pragma once
// What the user's regional settings say, as Kvintra's programs read them on Windows.

#include <string>

namespace kvintra::win32 {

// The decimal separator, in UTF-8; the fallback where the settings give none.
std::string RegionalSeparator();

}  // namespace kvintra::win32
