// The floor of the page's start-up: a module holding the calculation alone, exported as a
// plain C function, no page around it. bench/web_timing.py loads it into a bare page, runs
// it once and calls that ready; it also times the calculation alone in the browser.

#include "../FullCoupon.h"
#include "calc/RunCalculation.h"

extern "C" __attribute__((export_name("floor_calculate"))) int FloorCalculate() {
    const auto outcome = kvintra::RunCalculation(kvintra::bench::kFullCoupon, ",");
    return static_cast<int>(std::get<kvintra::ResultTexts>(outcome)[kvintra::kMeanText].size());
}
