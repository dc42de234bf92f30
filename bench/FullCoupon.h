#pragma once
// The full coupon every timing of the calculation runs, so that their figures compare.

#include "calc/ReadPercentages.h"

namespace kvintra::bench {

inline const FieldTexts kFullCoupon = {"45", "52", "38", "61", "70", "29", "55",
                                       "48", "66", "33", "57", "41", "63", "50"};

}  // namespace kvintra::bench
