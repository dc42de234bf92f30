#include "win32/DrawnTextWidth.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>

#include "win32/WindowText.h"

namespace kvintra::win32 {

// How wide a label's text is drawn: the larger of its measured width and the extent of the
// ink the label itself paints, with a clear column after it. They differ for faces whose
// bitmap strikes advance further than their outlines say: Wine draws "www.brivena.se" in
// MS Sans Serif 6 pixels wider than it measures it.
int DrawnTextWidth(HWND label, HFONT font, COLORREF background) {
    const std::wstring text = WindowText(label);
    HDC screen = GetDC(label);
    HDC dc = screen ? CreateCompatibleDC(screen) : nullptr;
    if (!dc) {
        if (screen) ReleaseDC(label, screen);
        return 0;  // nothing to measure with: the label keeps its designed width
    }
    const HGDIOBJ previousFont = SelectObject(dc, font);
    SIZE measured{};
    GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &measured);
    SelectObject(dc, previousFont);

    // The label paints itself, twice as wide as measured, into a bitmap.
    RECT place{};
    GetWindowRect(label, &place);
    const int width = 2 * static_cast<int>(measured.cx) + 16;
    const int height =
        std::max(static_cast<int>(place.bottom - place.top), static_cast<int>(measured.cy));
    SetWindowPos(label, nullptr, 0, 0, width, height,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOREDRAW);
    // A top-down 32-bit bitmap whose pixels are read directly: 0x00RRGGBB each.
    BITMAPINFO format{};
    format.bmiHeader.biSize = sizeof format.bmiHeader;
    format.bmiHeader.biWidth = width;
    format.bmiHeader.biHeight = -height;
    format.bmiHeader.biPlanes = 1;
    format.bmiHeader.biBitCount = 32;
    void* bits = nullptr;
    HBITMAP canvas = CreateDIBSection(dc, &format, DIB_RGB_COLORS, &bits, nullptr, 0);
    if (!canvas || !bits) {  // no memory for the ink: the measured width must do
        if (canvas) DeleteObject(canvas);
        DeleteDC(dc);
        ReleaseDC(label, screen);
        return static_cast<int>(measured.cx);
    }
    const HGDIOBJ previousBitmap = SelectObject(dc, canvas);
    SendMessageW(label, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(dc), PRF_CLIENT | PRF_ERASEBKGND);
    GdiFlush();
    const auto* pixels = static_cast<const std::uint32_t*>(bits);
    const std::uint32_t paper = (static_cast<std::uint32_t>(GetRValue(background)) << 16) |
                                (static_cast<std::uint32_t>(GetGValue(background)) << 8) |
                                GetBValue(background);
    int inked = 0;
    for (int y = 0; y < height; ++y) {
        for (int x = width - 1; x >= 0 && x + 2 > inked; --x) {
            if ((pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                        static_cast<std::size_t>(x)] &
                 0xFFFFFFu) != paper) {
                inked = x + 2;  // and a clear column after the ink, as an advance leaves
                break;
            }
        }
    }
    SelectObject(dc, previousBitmap);
    DeleteObject(canvas);
    DeleteDC(dc);
    ReleaseDC(label, screen);
    return std::max(static_cast<int>(measured.cx), inked);
}

}  // namespace kvintra::win32
