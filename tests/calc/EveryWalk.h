#pragma once
// Every walk over the subsets that a build may carry, for the checks that each gives the
// stated order's bits: the processor that runs the tests may run only some of them.

#include <array>
#include <ostream>
#include <string>

#include "calc/ComputeDistribution.h"

namespace kvintra::test {

inline constexpr std::array kEveryWalk{Instructions::kBaseline, Instructions::kAvx512};

inline std::string WalkName(Instructions instructions) {
    switch (instructions) {
        case Instructions::kBaseline:
            return "Baseline";
        case Instructions::kAvx512:
            return "Avx512";
    }
    return "Unknown";
}

}  // namespace kvintra::test

namespace kvintra {

// gtest's messages and parameterized tests name the walk rather than its bytes.
inline void PrintTo(Instructions instructions, std::ostream* out) {
    *out << test::WalkName(instructions);
}

}  // namespace kvintra
