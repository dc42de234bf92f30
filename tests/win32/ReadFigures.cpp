// Reads what a running Kvintra window shows, from outside, the way an accessibility tool
// would: finds the window by its class and title and prints, one per line in UTF-8, the
// fourteen field texts, then the seventeen result captions in output order (LR14 … LR0,
// Label20, LMv). Waits up to ten seconds for the window.
//   read_figures.exe

#include <windows.h>

#include <cstdio>
#include <string>

#include "form/Form1Layout.h"
#include "win32/ControlIds.h"
#include "win32/Unit1.h"
#include "win32/Utf16.h"

namespace {

std::string TextOf(HWND window, std::string_view name) {
    // WM_GETTEXT, not GetWindowText, which cannot read another program's edit fields.
    HWND control = GetDlgItem(window, kvintra::win32::ControlId(name));
    const auto length = static_cast<std::size_t>(SendMessageW(control, WM_GETTEXTLENGTH, 0, 0));
    std::wstring text(length + 1, L'\0');
    const LRESULT copied = SendMessageW(control, WM_GETTEXT, static_cast<WPARAM>(text.size()),
                                        reinterpret_cast<LPARAM>(text.data()));
    text.resize(static_cast<std::size_t>(copied));
    return kvintra::win32::Narrow(text);
}

}  // namespace

int wmain() {
    HWND window = nullptr;
    for (int i = 0; i < 100 && !window; ++i) {
        window = FindWindowW(kvintra::win32::TForm1::kClassName, L"Kvintra");
        if (!window) Sleep(100);
    }
    if (!window) {
        std::fputs("no Kvintra window\n", stderr);
        return 1;
    }
    namespace form = kvintra::form;
    for (std::size_t row = 0; row < form::kMatches; ++row) {
        std::printf("%s\n", TextOf(window, form::EditName(row)).c_str());
    }
    for (std::size_t correct = form::kResultRows; correct-- > 0;) {
        std::printf("%s\n", TextOf(window, form::ResultLabelName(correct)).c_str());
    }
    std::printf("%s\n", TextOf(window, form::kSumLabelName).c_str());
    std::printf("%s\n", TextOf(window, form::kMeanLabelName).c_str());
    return 0;
}
