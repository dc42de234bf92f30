#pragma once
// Reads and validates the fourteen field texts. Any text that is not a whole number, or any
// value outside 0 … 100, rejects the whole input; the caller shows one message for it.

#include <array>
#include <optional>
#include <string>

#include "calc/Types.h"

namespace kvintra {

using FieldTexts = std::array<std::string, kMatchCount>;  // element i - 1: the text of Edit<i>

// Nothing on rejection. Reading stops at the first text that is not a number; the range is
// tested only once all fourteen have been read.
std::optional<MatchPercentages> ReadPercentages(const FieldTexts& texts);

}  // namespace kvintra
