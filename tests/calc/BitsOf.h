#pragma once
// A double's bits, for the targets whose standard library has no std::bit_cast yet
// (emscripten 3.1.6's libc++).

#include <cstdint>
#include <cstring>

namespace kvintra {

inline std::uint64_t BitsOf(double x) {
    std::uint64_t bits = 0;
    std::memcpy(&bits, &x, sizeof bits);
    return bits;
}

}  // namespace kvintra
