#include "cli/SheetRecords.h"

namespace kvintra::cli {
namespace {

bool IsSeparator(char c) {
    return c == '\t' || c == ';' || c == ',';
}

bool IsLineEnd(char c) {
    return c == '\n' || c == '\r';
}

// Where the run of characters from `at` that a cell takes as they are ends: before the next
// separator or line end outside quotes, before the next quote or line end within them.
std::size_t RunEnd(std::string_view piece, std::size_t at, bool quoted) {
    while (at < piece.size()) {
        const char c = piece[at];
        if (IsLineEnd(c) || (quoted ? c == '"' : IsSeparator(c))) break;
        ++at;
    }
    return at;
}

}  // namespace

bool SheetRecords::Next(Row& row) {
    row.cellCount = 0;
    row.filledBeyond = row.overlong = false;
    row.text.clear();
    row.ends.clear();

    const auto add = [&row](std::string_view run) {
        if (row.cellCount >= kMatchCount) {
            row.filledBeyond = true;
        } else if (!row.overlong && row.text.size() + run.size() > kLongestRow) {
            row.overlong = true;
            row.text.clear();
            row.ends.clear();
        } else if (!row.overlong) {
            row.text += run;
        }
    };
    const auto endCell = [&row] {
        if (row.ends.size() < kMatchCount && !row.overlong) row.ends.push_back(row.text.size());
        ++row.cellCount;
    };

    State state = State::CellStart;
    bool started = false;
    for (;;) {
        if (at_ == piece_.size()) {
            piece_ = ended_ ? std::string_view() : text_.Next();
            at_ = 0;
            if (piece_.empty()) {
                ended_ = true;
                if (started) endCell();
                return started;
            }
        }
        if (started && (state == State::Plain || state == State::Quoted)) {
            // The cell's ordinary characters in one go.
            const std::size_t end = RunEnd(piece_, at_, state == State::Quoted);
            if (end > at_) {
                add(piece_.substr(at_, end - at_));
                at_ = end;
                afterCr_ = false;
                continue;
            }
        }
        const char c = piece_[at_++];
        const bool lfOfCrlf = afterCr_ && c == '\n';
        afterCr_ = c == '\r';
        if (!lfOfCrlf && IsLineEnd(c)) ++line_;
        if (!started) {
            if (lfOfCrlf) continue;  // the previous row's line end
            started = true;
            row.line = line_ - (IsLineEnd(c) ? 1 : 0);
        }
        switch (state) {
            case State::CellStart:
                if (c == '"') {
                    state = State::Quoted;
                    break;
                }
                [[fallthrough]];
            case State::Plain:
            case State::QuoteInQuoted:
                if (c == '"' && state == State::QuoteInQuoted) {
                    add("\"");  // "" within quotes
                    state = State::Quoted;
                } else if (IsSeparator(c)) {
                    endCell();
                    state = State::CellStart;
                } else if (IsLineEnd(c)) {
                    endCell();
                    return true;
                } else {
                    add({&c, 1});
                    state = State::Plain;
                }
                break;
            case State::Quoted:
                if (c == '"') {
                    state = State::QuoteInQuoted;
                } else {
                    add({&c, 1});  // line ends too
                }
                break;
        }
    }
}

}  // namespace kvintra::cli
