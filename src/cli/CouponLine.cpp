#include "cli/CouponLine.h"

#include <variant>
#include <vector>

#include "calc/ComputeFigures.h"
#include "calc/ParsePercentText.h"
#include "calc/RunCalculation.h"

namespace kvintra::cli {
namespace {

// The text the window would be given for a cell: the cell itself, or the number a
// percentage cell shows.
std::string_view FieldText(std::string_view cell) {
    if (!cell.ends_with('%') || ParsePercentText(cell)) return cell;
    std::string_view number = cell.substr(0, cell.size() - 1);
    // Repeated until a pass removes nothing, so mixed kinds of space before the sign all go.
    for (bool trimmed = true; trimmed;) {
        trimmed = false;
        for (const std::string_view space : {" ", "\u00A0", "\u202F"}) {
            if (number.ends_with(space)) {
                number.remove_suffix(space.size());
                trimmed = true;
            }
        }
    }
    // Only leading spaces and decimal digits count as a percentage. "-5%" and "2.5%" come back
    // whole, and their "%" then makes ParsePercentText reject them.
    const std::size_t digits = number.find_first_not_of(' ');
    if (digits == std::string_view::npos ||
        number.find_first_not_of("0123456789", digits) != std::string_view::npos) {
        return cell;
    }
    return number;
}

// Semicolons and commas need no quotes, as the output is separated by tabs. The cell a"b is
// written as "a""b".
void AppendQuoted(std::string& line, std::string_view cell) {
    if (cell.find_first_of("\t\"\r\n") == std::string_view::npos) {
        line += cell;
        return;
    }
    line += '"';
    for (const char c : cell) {
        if (c == '"') line += '"';
        line += c;
    }
    line += '"';
}

// The row's fourteen cells as read, each a cell again, and the tab before the answer.
void AppendEcho(std::string& line, const Row& row) {
    for (std::size_t i = 0; i < kMatchCount; ++i) {
        AppendQuoted(line, row.Cell(i));
        line += '\t';
    }
}

// The answer's texts, which need no quotes, behind what `line` holds.
template <typename Texts>
void AppendTexts(std::string& line, const Texts& texts) {
    bool first = true;
    for (const std::string& text : texts) {
        if (!first) line += '\t';
        line += text;
        first = false;
    }
}

}  // namespace

void AnswerRow(const Row& row, const AnswerFormat& format, Answer& answer) {
    answer.line.clear();
    answer.calculated = row.Blank();
    if (answer.calculated) return;
    if (format.echo) AppendEcho(answer.line, row);

    const bool fits = !row.overlong && !row.filledBeyond && row.cellCount + 1 >= kMatchCount;
    if (!fits) {
        answer.line += kRejectionMessage;
        return;
    }
    FieldTexts fields;
    for (std::size_t i = 0; i < kMatchCount; ++i) fields[i] = FieldText(row.Cell(i));
    if (fields.back().empty()) fields.back() = "0";  // a thirteen-match coupon
    CalculationOutcome outcome = RunCalculation(fields, format.decimalSeparator);
    if (const auto* rejection = std::get_if<Rejection>(&outcome)) {
        answer.line += rejection->message;
        return;
    }
    ResultTexts& texts = std::get<ResultTexts>(outcome);
    texts[kMeanText].erase(0, kMeanPrefix.size());
    AppendTexts(answer.line, texts);
    answer.calculated = true;
}

bool IsHeader(const Row& row) {
    if (row.Blank() || row.overlong) return false;
    // One readable number makes the row a coupon, so a mistyped first coupon is rejected instead
    // of being replaced by column names.
    for (std::size_t i = 0; i < row.ends.size(); ++i) {
        if (ParsePercentText(FieldText(row.Cell(i)))) return false;
    }
    return true;
}

void AnswerHeader(const Row& row, const AnswerFormat& format, Answer& answer) {
    std::vector<std::string> names;
    // The test comes before the decrement, so the body sees 14 down to 0, the order of
    // ResultTexts.
    for (std::size_t correct = kMatchCount + 1; correct-- > 0;)
        names.push_back(std::to_string(correct) + " rätt [%]");
    names.emplace_back("Summa [%]");
    names.emplace_back("Medelvärde");
    answer.line.clear();
    if (format.echo) AppendEcho(answer.line, row);
    AppendTexts(answer.line, names);
    answer.calculated = true;
}

}  // namespace kvintra::cli
