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
std::size_t RunEnd(std::string_view text, std::size_t at, bool quoted) {
    while (at < text.size()) {
        const char c = text[at];
        if (IsLineEnd(c) || (quoted ? c == '"' : IsSeparator(c))) break;
        ++at;
    }
    return at;
}

// Where the run of characters from `at` that cannot end a row outside quotes ends: before
// the next quote or line end. (The separators in it matter only to a quote after them.)
std::size_t UnquotedRunEnd(std::string_view text, std::size_t at) {
    while (at < text.size()) {
        const char c = text[at];
        if (c == '"' || IsLineEnd(c)) break;
        ++at;
    }
    return at;
}

}  // namespace

bool SheetRecords::Next(Row& row) {
    row.written.clear();
    row.overlong = false;
    const auto keep = [&row](std::string_view part) {
        if (row.overlong) return;
        if (row.written.size() + part.size() > kLongestWrittenRow) {
            row.overlong = true;
            row.written.clear();
        } else {
            row.written += part;
        }
    };

    // Only enough of the cells' grammar to tell a line end within quotes from the row's.
    State state = State::CellStart;
    bool started = false;
    std::size_t kept = at_;  // where the part of the piece not yet kept begins
    for (;;) {
        if (at_ == piece_.size()) {
            keep(piece_.substr(kept));
            piece_ = ended_ ? std::string_view() : text_.Next();
            at_ = kept = 0;
            if (piece_.empty()) {
                ended_ = true;
                return started;
            }
        }
        if (started && state != State::QuoteInQuoted) {
            // The characters that change nothing but the state, in one go.
            const bool quoted = state == State::Quoted;
            const std::size_t end =
                quoted ? RunEnd(piece_, at_, true) : UnquotedRunEnd(piece_, at_);
            if (end > at_) {
                if (!quoted) state = IsSeparator(piece_[end - 1]) ? State::CellStart : State::Plain;
                afterCr_ = false;
                at_ = end;
                if (at_ == piece_.size()) continue;
            }
        }
        const char c = piece_[at_++];
        const bool lfOfCrlf = afterCr_ && c == '\n';
        afterCr_ = c == '\r';
        if (!lfOfCrlf && IsLineEnd(c)) ++line_;
        if (!started) {
            if (lfOfCrlf) {  // the previous row's line end
                kept = at_;
                continue;
            }
            started = true;
            row.line = line_ - (IsLineEnd(c) ? 1 : 0);
        }
        if (state == State::Quoted) {
            if (c == '"') state = State::QuoteInQuoted;
            continue;
        }
        if (c == '"') {
            state = state == State::Plain ? State::Plain : State::Quoted;
        } else if (IsSeparator(c)) {
            state = State::CellStart;
        } else if (IsLineEnd(c)) {
            keep(piece_.substr(kept, at_ - 1 - kept));
            kept = at_;
            return true;
        } else {
            state = State::Plain;
        }
    }
}

void SheetRecords::Split(Row& row) {
    row.cellCount = 0;
    row.filledBeyond = false;
    row.text.clear();
    row.ends.clear();
    if (row.overlong) return;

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

    const std::string_view written = row.written;
    State state = State::CellStart;
    for (std::size_t at = 0; at < written.size();) {
        if (state == State::Plain || state == State::Quoted) {
            // The cell's ordinary characters in one go.
            const std::size_t end = RunEnd(written, at, state == State::Quoted);
            if (end > at) {
                add(written.substr(at, end - at));
                at = end;
                continue;
            }
        }
        const char c = written[at++];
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
    endCell();
}

}  // namespace kvintra::cli
