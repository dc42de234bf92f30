#pragma once
// The probability of exactly j correct picks, j = 0 … 14, for independent matches with the
// given hit percentages (a Poisson binomial distribution).
//
// The matches at 0 % are set aside; for the others the probability of j correct picks is
// the product of all hit probabilities times the (N - j)-th elementary symmetric sum of the
// miss/hit odds ratios, summed by enumerating every subset. The order of every
// multiplication and addition is fixed, because inputs whose exact percentages fall on a
// rounding tie (1/32 = 3.125 %) show different digits under any other order.

#include "calc/Types.h"

namespace kvintra {

// Precondition: every entry is a whole number from 0 to 100.
Distribution ComputeDistribution(const MatchPercentages& percentages);

// The instructions the calculation's walk over the subsets may use. Every walk makes the
// same operations in the same order, so the same bits; ComputeDistribution takes the
// fastest the processor runs. Tests and benchmarks name the walk.
enum class Instructions {
    kBaseline,  // what every processor of the target runs
    kAvx512,    // x86-64 with AVX-512, built by GCC
};

// Whether this build carries the walk and this processor runs it.
bool Runs(Instructions instructions);

// Precondition as above, and Runs(instructions).
Distribution ComputeDistribution(const MatchPercentages& percentages, Instructions instructions);

}  // namespace kvintra
