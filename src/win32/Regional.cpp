/*
 * Asks Windows for the user's decimal separator.
 */
#include "win32/Regional.h"

#include <windows.h>

#include <iterator>

#include "calc/Types.h"
#include "win32/Utf16.h"

namespace kvintra::win32 {

std::string RegionalSeparator() {
    wchar_t separator[16] = {};
    const int length = GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, LOCALE_SDECIMAL, separator,
                                       static_cast<int>(std::size(separator)));
    // The length includes the NUL: "," gives 2, so one character is kept. Failure (0) or an empty
    // setting (1) takes the fallback.
    return length > 1 ? Narrow({separator, static_cast<std::size_t>(length - 1)})
                      : kFallbackSeparator;
}

}  // namespace kvintra::win32
