// Reads what a running Kvintra window shows, from outside, the way an accessibility tool
// would: finds the window by its class and title and prints, one per line in UTF-8, the
// fourteen field texts, then the seventeen result captions in output order (LR14 … LR0,
// Label20, LMv). The window must be up: the test that runs it has found it first.
// Given a file of the captions expected (one a line), it first waits until the window
// shows them: it looks again each time the window announces its results (the event a screen
// reader hears), for up to ten seconds, and prints what it read last either way.
//   read_figures.exe [EXPECTED]

#include <windows.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "form/Form1Layout.h"
#include "win32/ControlIds.h"
#include "win32/Unit1.h"
#include "win32/Utf16.h"
#include "win32/WindowText.h"

namespace {

namespace form = kvintra::form;

std::string TextOf(HWND window, form::ControlId id) {
    return kvintra::win32::Narrow(
        kvintra::win32::WindowText(GetDlgItem(window, kvintra::win32::DialogId(id))));
}

std::vector<std::string> Captions(HWND window) {
    std::vector<std::string> shown;
    for (const form::ControlId label : form::OutputLabels()) shown.push_back(TextOf(window, label));
    return shown;
}

// Handles messages (the hook's calls come as messages) until `expected` is shown or the
// deadline passes.
void WaitFor(HWND window, const std::vector<std::string>& expected) {
    DWORD process = 0;
    GetWindowThreadProcessId(window, &process);
    const HWINEVENTHOOK hook = SetWinEventHook(
        EVENT_OBJECT_LIVEREGIONCHANGED, EVENT_OBJECT_LIVEREGIONCHANGED, nullptr,
        [](HWINEVENTHOOK, DWORD, HWND, LONG, LONG, DWORD, DWORD) {}, process, 0,
        WINEVENT_OUTOFCONTEXT);
    const ULONGLONG deadline = GetTickCount64() + 10'000;
    while (Captions(window) != expected) {
        const ULONGLONG now = GetTickCount64();
        if (now >= deadline) break;
        MsgWaitForMultipleObjects(0, nullptr, FALSE, static_cast<DWORD>(deadline - now),
                                  QS_ALLINPUT);
        MSG message{};
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&message);
    }
    if (hook) UnhookWinEvent(hook);
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    // (Run once the window is up: the test has found it before.)
    HWND window = FindWindowW(kvintra::win32::TForm1::kClassName, L"Kvintra");
    if (!window) {
        std::fputs("no Kvintra window\n", stderr);
        return 1;
    }
    if (argc > 1) {
        std::ifstream file(argv[1]);
        std::vector<std::string> expected;
        for (std::string line; std::getline(file, line);) expected.push_back(line);
        WaitFor(window, expected);
    }
    for (std::size_t row = 0; row < kvintra::kMatchCount; ++row) {
        std::printf("%s\n", TextOf(window, form::FieldId(row)).c_str());
    }
    for (const std::string& caption : Captions(window)) std::printf("%s\n", caption.c_str());
    return 0;
}
