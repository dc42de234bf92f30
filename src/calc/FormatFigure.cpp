#include "calc/FormatFigure.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "calc/BitsOf.h"

namespace kvintra {
namespace {

constexpr int kSignificantDigits = 15;

// The exact decimal digits of a finite double, without the C library (whose printf depends on
// the locale and differs between platforms) and without floating-point std::to_chars (which
// not every target's library has). A double is m · 2^e with a whole m; its decimal expansion
// is that of the whole number m · 2^e (e ≥ 0) or m · 5^-e with the point -e places from the
// right (e < 0), worked out in base 10^9.
struct Exact {
    std::string digits;     // without leading zeros; empty for zero
    int pointPosition = 0;  // value = 0.d1d2… × 10^pointPosition
};

class BigDecimal {
public:
    explicit BigDecimal(std::uint64_t value) {
        while (value != 0) {
            limbs_.push_back(static_cast<std::uint32_t>(value % kBase));
            value /= kBase;
        }
    }
    void MultiplyBy(std::uint32_t factor) {
        std::uint64_t carry = 0;
        for (std::uint32_t& limb : limbs_) {
            const std::uint64_t product = std::uint64_t{limb} * factor + carry;
            limb = static_cast<std::uint32_t>(product % kBase);
            carry = product / kBase;
        }
        while (carry != 0) {
            limbs_.push_back(static_cast<std::uint32_t>(carry % kBase));
            carry /= kBase;
        }
    }
    std::string Digits() const {
        if (limbs_.empty()) return {};
        std::string out = std::to_string(limbs_.back());
        for (std::size_t i = limbs_.size() - 1; i-- > 0;) {
            const std::string limb = std::to_string(limbs_[i]);
            out.append(9 - limb.size(), '0');
            out += limb;
        }
        return out;
    }

private:
    static constexpr std::uint64_t kBase = 1'000'000'000;
    std::vector<std::uint32_t> limbs_;  // least significant first
};

Exact ExactDigits(double x) {
    const auto bits = BitsOf(x);
    const auto biased = static_cast<int>((bits >> 52) & 0x7FF);  // the sign is not looked at
    std::uint64_t mantissa = bits & ((std::uint64_t{1} << 52) - 1);
    int exponent = 0;
    if (biased == 0) {
        exponent = -1074;  // subnormal
    } else {
        mantissa |= std::uint64_t{1} << 52;
        exponent = biased - 1075;
    }
    if (mantissa == 0) return {};
    BigDecimal whole(mantissa);
    // In steps of the largest powers that keep a limb's product within 64 bits.
    for (int left = exponent; left > 0; left -= 29) {
        whole.MultiplyBy(std::uint32_t{1} << (left < 29 ? left : 29));
    }
    for (int left = -exponent; left > 0; left -= 13) {
        std::uint32_t power = 1;
        for (int i = 0; i < (left < 13 ? left : 13); ++i) power *= 5;
        whole.MultiplyBy(power);
    }
    Exact exact;
    exact.digits = whole.Digits();
    exact.pointPosition = static_cast<int>(exact.digits.size()) + (exponent < 0 ? exponent : 0);
    return exact;
}

// Rounded to `significant` digits, an exact half to the even neighbour; without trailing
// zeros.
Exact Rounded(Exact exact, int significant) {
    std::string& d = exact.digits;
    const auto keep = static_cast<std::size_t>(significant);
    if (d.size() > keep) {
        const char next = d[keep];
        const bool restZero = d.find_first_not_of('0', keep + 1) == std::string::npos;
        const bool odd = (d[keep - 1] - '0') % 2 != 0;
        const bool up = next > '5' || (next == '5' && (!restZero || odd));
        d.resize(keep);
        if (up) {
            std::size_t i = keep;
            while (i > 0 && d[i - 1] == '9') d[--i] = '0';
            if (i == 0) {
                d.insert(d.begin(), '1');
                d.pop_back();
                ++exact.pointPosition;
            } else {
                ++d[i - 1];
            }
        }
    }
    while (!d.empty() && d.back() == '0') d.pop_back();
    return exact;
}

}  // namespace

std::string FormatFigure(double x, std::string_view decimalSeparator) {
    const bool negative = (BitsOf(x) >> 63) != 0;
    const Exact r = Rounded(ExactDigits(x), kSignificantDigits);
    if (r.digits.empty()) return "0";  // no sign for zero

    const int digitCount = static_cast<int>(r.digits.size());
    std::string out = negative ? "-" : "";
    if (r.pointPosition <= 0) {
        out += '0';
        out += decimalSeparator;
        out.append(static_cast<std::size_t>(-r.pointPosition), '0');
        out += r.digits;
    } else if (r.pointPosition >= digitCount) {
        out += r.digits;
        out.append(static_cast<std::size_t>(r.pointPosition - digitCount), '0');
    } else {
        const auto split = static_cast<std::size_t>(r.pointPosition);
        out.append(r.digits, 0, split);
        out += decimalSeparator;
        out.append(r.digits, split);
    }
    return out;
}

}  // namespace kvintra
