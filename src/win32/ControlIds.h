#pragma once
// Each control's id (GetDlgCtrlID) in the Win32 window: 100 plus its place in the shared
// description, so that another program, a screen reader's script or a test, can find a
// control by its designer name (form::IdOf).

#include "form/ControlId.h"

namespace kvintra::win32 {

inline constexpr int kFirstControlId = 100;

constexpr int DialogId(form::ControlId control) {
    return kFirstControlId + static_cast<int>(control.Index());
}

}  // namespace kvintra::win32
