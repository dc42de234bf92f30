// Differential fuzzing of the field reader and the whole calculation.
//
// The input is one field text, and also, split at '|', up to fourteen field texts (missing
// ones as the window starts). The reader is checked against a plain model of the accepted syntax
// written here from its description, and every accepted calculation against a plain
// enumeration in the stated order (the same bits, from every walk the processor runs) and
// the invariants of its texts: fifteen percentages without sign or exponent, a sum of "100",
// a mean line.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "BitsOf.h"
#include "EveryWalk.h"
#include "PinnedResults.h"
#include "PlainEnumeration.h"
#include "calc/ComputeDistribution.h"
#include "calc/ParsePercentText.h"
#include "calc/RunCalculation.h"

namespace {

// The accepted syntax, spelled out step by step: spaces, a sign, then "$", "x", "X", "0x" or
// "0X" and hex digits, or decimal digits; nothing after. Values wider than 32 bits are
// rejected for decimals and for more than eight significant hex digits.
std::optional<std::int32_t> Model(std::string_view s) {
    std::string rest(s);
    while (!rest.empty() && rest.front() == ' ') rest.erase(0, 1);
    bool minus = false;
    if (!rest.empty() && (rest.front() == '-' || rest.front() == '+')) {
        minus = rest.front() == '-';
        rest.erase(0, 1);
    }
    bool hex = false;
    for (const std::string_view prefix : {"0x", "0X", "$", "x", "X"}) {
        if (rest.compare(0, prefix.size(), prefix) == 0) {
            hex = true;
            rest.erase(0, prefix.size());
            break;
        }
    }
    if (rest.empty()) return std::nullopt;
    const std::string_view allowed = hex ? "0123456789abcdefABCDEF" : "0123456789";
    for (char c : rest) {
        if (allowed.find(c) == std::string_view::npos) return std::nullopt;
    }
    const std::size_t firstSignificant = rest.find_first_not_of('0');
    const std::string digits =
        firstSignificant == std::string::npos ? "0" : rest.substr(firstSignificant);
    if (hex) {
        if (digits.size() > 8) return std::nullopt;
        std::uint32_t bits = 0;
        for (char c : digits) {
            const std::size_t d =
                std::string_view("0123456789abcdef")
                    .find(static_cast<char>(c >= 'A' && c <= 'F' ? c - 'A' + 'a' : c));
            bits = bits * 16 + static_cast<std::uint32_t>(d);
        }
        if (minus) bits = ~bits + 1;
        return static_cast<std::int32_t>(bits);
    }
    if (digits.size() > 10) return std::nullopt;
    long long value = 0;
    for (char c : digits) value = value * 10 + (c - '0');
    if (minus) value = -value;
    if (value < -2147483648LL || value > 2147483647LL) return std::nullopt;
    return static_cast<std::int32_t>(value);
}

void Check(bool condition) {
    if (!condition) std::abort();
}

bool IsShownPercentage(const std::string& text) {
    // "0", "100" or digits with one ',' and one or two decimals; no sign, no exponent.
    if (text.empty() || text.size() > 6) return false;
    const std::size_t comma = text.find(',');
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (i != comma && (text[i] < '0' || text[i] > '9')) return false;
    }
    return comma == std::string::npos ||
           (comma > 0 && text.size() - comma - 1 <= 2 && text.back() != '0');
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);

    Check(kvintra::ParsePercentText(input) == Model(input));

    kvintra::FieldTexts texts = kvintra::test::TextsOf(kvintra::test::kDefaultCoupon);
    bool modelAccepts = true;
    std::size_t start = 0;
    for (std::size_t field = 0; field < texts.size() && start <= input.size(); ++field) {
        const std::size_t bar = std::min(input.find('|', start), input.size());
        texts[field] = std::string(input.substr(start, bar - start));
        start = bar + 1;
    }
    for (const std::string& text : texts) {
        const auto value = Model(text);
        modelAccepts = modelAccepts && value && *value >= 0 && *value <= 100;
    }

    const kvintra::CalculationOutcome outcome = kvintra::RunCalculation(texts, ",");
    const auto* shown = std::get_if<kvintra::ResultTexts>(&outcome);
    Check((shown != nullptr) == modelAccepts);
    if (!shown) {
        Check(std::get<kvintra::Rejection>(outcome).message == "Felaktig inmatning");
        return 0;
    }
    // The distribution has the bits of the stated order of operations, done plainly.
    const auto percentages = kvintra::ReadPercentages(texts);
    Check(percentages.has_value());
    const kvintra::Distribution plain = kvintra::test::PlainDistribution(*percentages);
    for (const kvintra::Instructions instructions : kvintra::test::kEveryWalk) {
        if (!kvintra::Runs(instructions)) continue;
        const kvintra::Distribution fast = kvintra::ComputeDistribution(*percentages, instructions);
        for (std::size_t j = 0; j <= 14; ++j)
            Check(kvintra::BitsOf(fast[j]) == kvintra::BitsOf(plain[j]));
    }

    for (std::size_t j = 0; j <= 14; ++j) Check(IsShownPercentage((*shown)[kvintra::RowText(j)]));
    Check((*shown)[kvintra::kSumText] == "100");
    const std::string& mean = (*shown)[kvintra::kMeanText];
    Check(mean.rfind("Mv = ", 0) == 0);
    Check(mean.find_first_of("-eE", 5) == std::string::npos);
    return 0;
}
