#pragma once
// Reads one input field as a signed 32-bit integer. The accepted spellings are those of the
// classic Delphi/VCL string-to-integer conversion, which users of the program know: optional
// leading spaces, an optional sign, then decimal digits or a hexadecimal number behind "$",
// "x", "X", "0x" or "0X". Nothing may follow the number. Locale-independent; linear in the
// length of the text.

#include <cstdint>
#include <optional>
#include <string_view>

namespace kvintra {

std::optional<std::int32_t> ParsePercentText(std::string_view text);

}  // namespace kvintra
