#include "cli/Batch.h"

#include <algorithm>
#include <array>
#include <optional>
#include <ostream>

#include "cli/SheetRecords.h"
#include "cli/Workers.h"

namespace kvintra::cli {
namespace {

// A block ends at this many rows for each thread (counting at least two) or at this many
// bytes of rows, whichever comes first. Small enough that a block's rows and answers stay in
// a core's own cache; as the threads go on from one block to the next without waiting, more
// rows would gain nothing.
constexpr std::size_t kBlockRowsPerThread = 128;
constexpr std::size_t kBlockBytes = std::size_t{8} << 20;
// A block that has met no coupon by this row ends there: its rows calculate nothing and are
// answered on this thread, where a larger block would only cost them the cache.
constexpr std::size_t kBlankBlockRows = 2 * kBlockRowsPerThread;
// Fewer coupons than this in a block are calculated at once on the reading thread: they
// take less time than handing them out.
constexpr std::size_t kWorthThreads = 256;

void SplitAndAnswer(Row& row, const AnswerFormat& format, Answer& answer) {
    SheetRecords::Split(row);
    AnswerRow(row, format, answer);
}

struct Block {
    std::vector<Row> rows;
    std::size_t count = 0;
    std::size_t coupons = 0;
    std::vector<Answer> answers;
};

}  // namespace

BatchOutcome AnswerBatch(SheetText& text, std::ostream& out, const AnswerFormat& format,
                         unsigned jobs) {
    SheetRecords records(text);
    BatchOutcome outcome;

    const std::size_t blockRows = kBlockRowsPerThread * std::max(2u, jobs);
    const auto read = [&records, blockRows](Block& block) {
        block.count = block.coupons = 0;
        for (std::size_t bytes = 0; block.count < blockRows && bytes < kBlockBytes &&
                                    (block.coupons > 0 || block.count < kBlankBlockRows);) {
            if (block.rows.size() == block.count) block.rows.emplace_back();
            Row& row = block.rows[block.count];
            if (!records.Next(row)) break;
            ++block.count;
            bytes += row.written.size();
            if (!row.written.empty()) ++block.coupons;
        }
        block.answers.resize(block.count);
        return block.count > 0;
    };
    std::string lines;  // a block's answers, written at once
    const auto write = [&out, &outcome, &lines](const Block& block) {
        lines.clear();
        for (std::size_t i = 0; i < block.count; ++i) {
            const Answer& a = block.answers[i];
            lines += a.line;
            lines += '\n';
            if (!a.calculated) {
                if (outcome.firstRejected.size() < kRejectedLinesNamed)
                    outcome.firstRejected.push_back(block.rows[i].line);
                ++outcome.rejected;
            }
        }
        out.write(lines.data(), static_cast<std::streamsize>(lines.size()));
        outcome.written = outcome.written && out.good();
    };

    // Two blocks: the threads calculate one while this thread reads the next into the other,
    // and start on the next before the first is written, so that none of them waits for it.
    std::array<Block, 2> blocks;
    std::optional<Workers> workers;  // (ended before the blocks they work on)
    Block* calculating = nullptr;    // handed to the workers, not yet written
    const auto writeCalculated = [&] {
        if (!calculating) return;
        workers->Finish();
        if (outcome.written) write(*calculating);
        calculating = nullptr;
    };
    bool first = true;
    for (std::size_t next = 0; outcome.written; next ^= 1) {
        Block& block = blocks[next];
        if (!read(block)) break;
        std::size_t from = 0;  // the rows before it are answered
        if (first) {
            // The file's first row may name its columns.
            Row& row = block.rows[0];
            SheetRecords::Split(row);
            if (IsHeader(row)) {
                AnswerHeader(row, format, block.answers[0]);
            } else {
                AnswerRow(row, format, block.answers[0]);
            }
            from = 1;
            first = false;
        }
        if (jobs > 1 && block.coupons >= kWorthThreads) {
            if (!workers) workers.emplace(jobs - 1);  // and this thread
            workers->Start(block.count - from, [&block, &format, from](std::size_t i) {
                SplitAndAnswer(block.rows[from + i], format, block.answers[from + i]);
            });
            writeCalculated();
            calculating = &block;
        } else {
            writeCalculated();
            for (std::size_t i = from; i < block.count; ++i)
                SplitAndAnswer(block.rows[i], format, block.answers[i]);
            if (outcome.written) write(block);
        }
    }
    writeCalculated();
    out.flush();
    outcome.written = outcome.written && out.good();
    return outcome;
}

}  // namespace kvintra::cli
