// Kvintra for Windows: the window and its message loop.
#include <windows.h>

#include <commctrl.h>

#include "win32/MessageLoop.h"
#include "win32/Unit1.h"

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int show) {
    // The standard controls in their current look (Common Controls 6, from the manifest).
    INITCOMMONCONTROLSEX controls{sizeof controls, ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&controls);

    kvintra::win32::TForm1 form(instance);
    ShowWindow(form.Handle(), show);
    UpdateWindow(form.Handle());
    return kvintra::win32::RunMessageLoop(form.Handle());
}
