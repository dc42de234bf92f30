#pragma once
// How wide a label's text is drawn, for labels that grow to their text.

#include <windows.h>

namespace kvintra::win32 {

// The larger of the text's measured width in `font` and the extent of the ink the label
// itself paints on `background`, with a clear column after it. Resizes the label while it
// measures; the caller gives it its final size.
int DrawnTextWidth(HWND label, HFONT font, COLORREF background);

}  // namespace kvintra::win32
