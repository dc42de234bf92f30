/*
 * Asks the window for its text's length, then for the text, and returns what was copied.
 */
#include "win32/WindowText.h"

namespace kvintra::win32 {

std::wstring WindowText(HWND window) {
    const auto length = static_cast<std::size_t>(SendMessageW(window, WM_GETTEXTLENGTH, 0, 0));
    // One more than the length, for WM_GETTEXT's closing null.
    std::wstring text(length + 1, L'\0');
    const LRESULT copied = SendMessageW(window, WM_GETTEXT, static_cast<WPARAM>(text.size()),
                                        reinterpret_cast<LPARAM>(text.data()));
    text.resize(static_cast<std::size_t>(copied));
    return text;
}

}  // namespace kvintra::win32
