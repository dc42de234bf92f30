#include "calc/RoundHalfEven.h"

#include <cmath>

namespace kvintra {

std::int64_t RoundHalfEven(double x) {
    const double below = std::floor(x);
    const double fraction = x - below;  // exact in binary floating point
    auto result = static_cast<std::int64_t>(below);
    if (fraction > 0.5 || (fraction == 0.5 && result % 2 != 0)) ++result;
    return result;
}

}  // namespace kvintra
