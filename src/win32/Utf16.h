#pragma once
// UTF-8 (the shared code's texts) to UTF-16 (the Win32 API's) and back, at the edge.

#include <string>
#include <string_view>

namespace kvintra::win32 {

std::wstring Widen(std::string_view utf8);
std::string Narrow(std::wstring_view utf16);

}  // namespace kvintra::win32
