#pragma once
// Rounds to the nearest whole number; an exact half goes to the even neighbour
// (2.5 → 2, 3.5 → 4, -0.5 → 0). Independent of the floating-point rounding mode.

#include <cstdint>

namespace kvintra {

// Precondition: x is finite and within the range of a 64-bit integer.
std::int64_t RoundHalfEven(double x);

}  // namespace kvintra
