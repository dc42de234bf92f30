// The floor of the page's start-up: a module holding the calculation alone, exported as a
// plain C function, no page around it. bench/web_timing.py loads it into a bare page, runs
// it once and calls that ready; it also times the calculation alone in the browser, its
// distribution and the yardsticks beside it (AdditionChain.h).

#include "../AdditionChain.h"
#include "../FullCoupon.h"
#include "calc/ComputeDistribution.h"
#include "calc/RunCalculation.h"

extern "C" __attribute__((export_name("floor_calculate"))) int FloorCalculate() {
    const auto outcome = kvintra::RunCalculation(kvintra::bench::kFullCoupon, ",");
    return static_cast<int>(std::get<kvintra::ResultTexts>(outcome)[kvintra::kMeanText].size());
}

extern "C" __attribute__((export_name("floor_distribute"))) double FloorDistribute() {
    static const kvintra::MatchPercentages percentages =
        *kvintra::ReadPercentages(kvintra::bench::kFullCoupon);
    return kvintra::ComputeDistribution(percentages)[7];
}

extern "C" __attribute__((export_name("floor_chain"))) double FloorChain(double x, double step) {
    return kvintra::bench::AdditionChain(x, step);
}

extern "C" __attribute__((export_name("floor_arithmetic"))) double FloorArithmetic(double first,
                                                                                   double ratio) {
    return kvintra::bench::ArithmeticAlone(first, ratio);
}
