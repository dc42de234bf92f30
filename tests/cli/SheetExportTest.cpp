// kvintra-calc --batch on one sheet saved every way spreadsheets save it: comma, semicolon
// and tab separated; LF, CRLF and CR line ends; UTF-8 with and without a byte-order mark,
// UTF-16 little- and big-endian behind theirs; cells quoted where they must be or always.
// Every export gets the same answers, a line for each row. On Linux, and under Wine.

#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "PinnedResults.h"
#include "RunProgram.h"
#include "calc/RunCalculation.h"

namespace kvintra {
namespace {

using Cells = std::vector<std::string>;

std::string Program() {
    return test::ProgramPath(KVINTRA_CALC_PROGRAM);
}

Cells CellsOf(const test::PinnedCoupon& coupon) {
    Cells cells;
    for (const int p : coupon.percentages) cells.push_back(std::to_string(p));
    return cells;
}

std::string AnswerTo(Cells texts) {
    FieldTexts fields;
    for (std::size_t i = 0; i < kMatchCount; ++i) fields[i] = i < texts.size() ? texts[i] : "";
    const auto outcome = RunCalculation(fields, ",");
    if (const auto* rejection = std::get_if<Rejection>(&outcome)) return rejection->message;
    return test::BatchLine(std::get<ResultTexts>(outcome));
}

struct SheetRow {
    Cells cells;
    std::string answer;  // what kvintra-calc --batch --decimal , answers
};

// One sheet with every kind of row; its bad rows start on lines 15, 16, 18, 19 and 22.
std::vector<SheetRow> Sheet() {
    std::vector<SheetRow> rows;
    Cells header;
    for (std::size_t m = 1; m <= kMatchCount; ++m) header.push_back("Match " + std::to_string(m));
    std::string names;
    for (int correct = 14; correct >= 0; --correct)
        names += std::to_string(correct) + " rätt [%]\t";
    rows.push_back({header, names + "Summa [%]\tMedelvärde"});
    for (const test::PinnedCoupon& coupon : test::kPinnedCoupons)
        rows.push_back({CellsOf(coupon), test::BatchLine(coupon.texts)});

    Cells thirteen = CellsOf(test::kPinnedCoupons[2]);
    thirteen.pop_back();
    Cells withZero = thirteen;
    withZero.emplace_back("0");
    rows.push_back({thirteen, AnswerTo(withZero)});  // Stryktipset: thirteen matches
    thirteen.emplace_back("");
    rows.push_back({thirteen, AnswerTo(withZero)});  // the fourteenth cell left empty

    Cells shown = CellsOf(test::kPinnedCoupons[3]);
    const Cells percent = {shown[0] + "%", shown[1] + " %", shown[2] + "\u00A0%",
                           shown[3] + "\u202F%"};
    const std::string answer = AnswerTo(shown);
    std::copy(percent.begin(), percent.end(), shown.begin());
    rows.push_back({shown, answer});  // cells formatted as percentages

    Cells trailing = CellsOf(test::kPinnedCoupons[1]);
    trailing.insert(trailing.end(), {"", "", ""});  // a stray cell further right
    rows.push_back({trailing, test::BatchLine(test::kPinnedCoupons[1].texts)});
    rows.push_back({Cells(kMatchCount, ""), ""});  // an empty row of the sheet

    Cells bad = CellsOf(test::kPinnedCoupons[0]);
    bad[0] = "abc";
    rows.push_back({bad, "Felaktig inmatning"});  // line 15
    bad[0] = "5\n0";
    rows.push_back({bad, "Felaktig inmatning"});  // lines 16 and 17, one cell
    bad[0] = "5\"0";
    rows.push_back({bad, "Felaktig inmatning"});  // line 18
    bad[0] = "5\rx\n0";
    rows.push_back({bad, "Felaktig inmatning"});  // lines 19 to 21: a CR, then an LF apart
    bad[0] = "abc";
    rows.push_back({bad, "Felaktig inmatning"});  // line 22
    rows.push_back({{}, ""});
    return rows;
}

enum class Encoding { Utf8, Utf8Bom, Utf16Le, Utf16Be };

struct Export {
    std::string name;
    char separator;
    std::string lineEnd;
    Encoding encoding;
    bool quoteAll;
};

std::string Utf16(const std::string& utf8, bool little) {
    std::string out = little ? "\xFF\xFE" : "\xFE\xFF";
    const auto unit = [&](char32_t u) {
        const char high = static_cast<char>(u >> 8), low = static_cast<char>(u & 0xFF);
        out += little ? std::string{low, high} : std::string{high, low};
    };
    for (std::size_t i = 0; i < utf8.size();) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        const std::size_t length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
        char32_t c = length == 1 ? lead : lead & (0x3Fu >> (length - 1));
        for (std::size_t k = 1; k < length; ++k)
            c = c << 6 | (static_cast<unsigned char>(utf8[i + k]) & 0x3Fu);
        i += length;
        if (c >= 0x10000) {
            unit(0xD800 + ((c - 0x10000) >> 10));
            unit(0xDC00 + ((c - 0x10000) & 0x3FF));
        } else {
            unit(c);
        }
    }
    return out;
}

std::string Saved(const std::vector<Cells>& rows, const Export& how) {
    std::string text;
    for (const Cells& cells : rows) {
        for (std::size_t i = 0; i < cells.size(); ++i) {
            if (i > 0) text += how.separator;
            const std::string& cell = cells[i];
            if (how.quoteAll || cell.find_first_of("\t;,\"\r\n") != std::string::npos) {
                text += '"';
                for (const char c : cell)
                    text += c == '"' ? std::string("\"\"") : std::string(1, c);
                text += '"';
            } else {
                text += cell;
            }
        }
        text += how.lineEnd;
    }
    switch (how.encoding) {
        case Encoding::Utf8:
            return text;
        case Encoding::Utf8Bom:
            return "\xEF\xBB\xBF" + text;
        case Encoding::Utf16Le:
            return Utf16(text, true);
        case Encoding::Utf16Be:
            return Utf16(text, false);
    }
    return text;
}

const Export kExports[] = {
    {"comma, LF, UTF-8", ',', "\n", Encoding::Utf8, false},
    {"Excel's CSV UTF-8: semicolon, CRLF, a byte-order mark", ';', "\r\n", Encoding::Utf8Bom,
     false},
    {"Excel's Unicode Text: tab, CRLF, UTF-16 LE", '\t', "\r\n", Encoding::Utf16Le, false},
    {"tab, LF, UTF-16 BE", '\t', "\n", Encoding::Utf16Be, false},
    {"the old Mac's: semicolon, CR", ';', "\r", Encoding::Utf8, false},
    {"every cell quoted: comma, CRLF, UTF-16 LE", ',', "\r\n", Encoding::Utf16Le, true},
};

TEST(SheetExports, EveryExportGetsTheSameAnswers) {
    const std::vector<SheetRow> sheet = Sheet();
    std::vector<Cells> rows;
    std::string expected;
    for (const SheetRow& row : sheet) {
        rows.push_back(row.cells);
        expected += row.answer + "\n";
    }
    for (const Export& how : kExports) {
        SCOPED_TRACE(how.name);
        const test::Run run =
            test::RunProgram(Program(), {"--batch", "--decimal", ","}, Saved(rows, how));
        EXPECT_EQ(run.out, expected);
        EXPECT_EQ(run.err,
                  "kvintra-calc: 5 rader gick inte att räkna ut (Felaktig inmatning): rad 15, "
                  "16, 18, 19, 22\n");
        EXPECT_EQ(run.status, 1);
    }
}

// With --echo each answer stands behind its row's fourteen cells as read, quoted again
// where a cell holds a tab, a quote or a line end (CR or LF).
TEST(SheetExports, EchoedCellsAreTheCellsAsRead) {
    const std::vector<SheetRow> sheet = Sheet();
    std::vector<Cells> rows;
    std::string expected;
    for (const SheetRow& row : sheet) {
        rows.push_back(row.cells);
        if (row.answer.empty()) {
            expected += "\n";
            continue;
        }
        for (std::size_t i = 0; i < kMatchCount; ++i) {
            const std::string cell = i < row.cells.size() ? row.cells[i] : "";
            if (cell.find_first_of("\t\"\r\n") == std::string::npos) {
                expected += cell + '\t';
                continue;
            }
            expected += '"';
            for (const char c : cell)
                expected += c == '"' ? std::string("\"\"") : std::string(1, c);
            expected += "\"\t";
        }
        expected += row.answer + "\n";
    }
    const test::Run run = test::RunProgram(Program(), {"--batch", "--echo", "--decimal", ","},
                                           Saved(rows, kExports[2]));
    EXPECT_EQ(run.out, expected);
}

// Where the program's reading pieces of the file meet: a CRLF split between two pieces is
// one line end, and a UTF-16 surrogate pair split between two pieces is one character.
TEST(SheetExports, PiecesOfTheFileJoinWhereTheyMeet) {
    constexpr std::size_t kPiece = 1 << 16;  // what the program reads at a time
    const Cells coupon = CellsOf(test::kPinnedCoupons[0]);
    const std::string answer = test::BatchLine(test::kPinnedCoupons[0].texts);
    for (std::size_t shift = 0; shift < 3; ++shift) {
        SCOPED_TRACE("the CR at byte " + std::to_string(kPiece - 2 + shift));
        // The first cell's leading spaces, which the window skips, put the first CR there.
        Cells first = coupon;
        const std::size_t plain = Saved({coupon}, kExports[1]).find('\r');
        first[0] = std::string(kPiece - 2 + shift - plain, ' ') + first[0];
        const std::string file = Saved({first, coupon}, kExports[1]);
        ASSERT_EQ(file.find('\r'), kPiece - 2 + shift);
        const test::Run run = test::RunProgram(Program(), {"--batch", "--decimal", ","}, file);
        EXPECT_EQ(run.out, answer + "\n" + answer + "\n");
    }
    // UTF-16 LE: the byte-order mark, then units; the pair's halves in units 32766 and 32767.
    Cells smiling = coupon;
    smiling[0] = std::string(kPiece / 2 - 2, ' ') + "\U0001F600";
    const std::string file = Saved({smiling}, kExports[2]);
    ASSERT_EQ(file.substr(kPiece - 2, 4), std::string("\x3D\xD8\x00\xDE", 4));
    const test::Run run = test::RunProgram(Program(), {"--batch", "--echo"}, file);
    EXPECT_EQ(run.out.substr(kPiece / 2 - 2, 5), "\U0001F600\t");
}

}  // namespace
}  // namespace kvintra
