#pragma once
// The program's one command: fourteen field texts in; either the rejection message or the
// seventeen texts for the result labels out. Pure; the window only shows what it returns.
//
//     const auto outcome = kvintra::RunCalculation(texts, ",");
//     if (const auto* shown = std::get_if<kvintra::ResultTexts>(&outcome)) { … }

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <variant>

#include "calc/ReadPercentages.h"
#include "calc/Types.h"

namespace kvintra {

inline constexpr std::string_view kRejectionMessage = "Felaktig inmatning";

struct Rejection {
    std::string message;
    friend bool operator==(const Rejection&, const Rejection&) = default;
};

// In output order: the texts for 14, 13, … , 0 correct picks, then the sum, then the mean.
using ResultTexts = std::array<std::string, kOutcomeCount + 2>;
inline constexpr std::size_t kSumText = kOutcomeCount;
inline constexpr std::size_t kMeanText = kOutcomeCount + 1;

// Where the text for j correct picks stands in ResultTexts.
constexpr std::size_t RowText(std::size_t correct) {
    return kMatchCount - correct;
}

using CalculationOutcome = std::variant<Rejection, ResultTexts>;

// `decimalSeparator` is the user's, in UTF-8.
CalculationOutcome RunCalculation(const FieldTexts& texts, std::string_view decimalSeparator);

}  // namespace kvintra
