#pragma once
// kvintra-calc's batch: every row of a sheet's text export answered, in order, a block of
// rows at a time. One thread reads the rows and writes the answers; once a block holds
// enough coupons to be worth it, the others calculate one block while it reads the next and
// writes the last, and it then helps them. Memory stays the same however long the input,
// and a small or blank input never waits for threads.

#include <cstddef>
#include <iosfwd>
#include <vector>

#include "cli/CouponLine.h"
#include "cli/SheetText.h"

namespace kvintra::cli {

struct BatchOutcome {
    std::size_t rejected = 0;                // rows that did not calculate
    std::vector<std::size_t> firstRejected;  // the lines they start on, the first few
    bool written = true;                     // every answer reached `out`
};

inline constexpr std::size_t kRejectedLinesNamed = 10;

BatchOutcome AnswerBatch(SheetText& text, std::ostream& out, const AnswerFormat& format,
                         unsigned jobs);

}  // namespace kvintra::cli
