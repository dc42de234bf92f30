// Reads what a running Kvintra window shows, from outside, the way an accessibility tool
// would: finds the window by its class and title and prints, one per line in UTF-8, the
// fourteen field texts, then the seventeen result captions in output order (LR14 … LR0,
// Label20, LMv). The window must be up: the test that runs it has found it first.
//   read_figures.exe

#include <windows.h>

#include <cstdio>
#include <string>

#include "form/Form1Layout.h"
#include "win32/ControlIds.h"
#include "win32/Unit1.h"
#include "win32/Utf16.h"
#include "win32/WindowText.h"

namespace {

std::string TextOf(HWND window, kvintra::form::ControlId id) {
    return kvintra::win32::Narrow(
        kvintra::win32::WindowText(GetDlgItem(window, kvintra::win32::DialogId(id))));
}

}  // namespace

int wmain() {
    // (Run once the window is up: the test has found it before.)
    HWND window = FindWindowW(kvintra::win32::TForm1::kClassName, L"Kvintra");
    if (!window) {
        std::fputs("no Kvintra window\n", stderr);
        return 1;
    }
    namespace form = kvintra::form;
    for (std::size_t row = 0; row < kvintra::kMatchCount; ++row) {
        std::printf("%s\n", TextOf(window, form::FieldId(row)).c_str());
    }
    for (const form::ControlId label : form::OutputLabels()) {
        std::printf("%s\n", TextOf(window, label).c_str());
    }
    return 0;
}
