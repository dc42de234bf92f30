#include "cli/CouponLine.h"

#include <variant>

#include "calc/RunCalculation.h"

namespace kvintra::cli {

Answer AnswerLine(std::string_view line, std::string_view decimalSeparator) {
    while (!line.empty() && (line.back() == '\r' || line.back() == '\n')) line.remove_suffix(1);
    if (line.empty()) return {"", true};

    FieldTexts texts;
    std::size_t count = 0;
    for (std::size_t start = 0;;) {
        const std::size_t end = line.find_first_of("\t;,", start);
        const std::string_view text = line.substr(start, end - start);
        if (count < texts.size()) texts[count] = text;
        ++count;
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    if (count != texts.size()) return {std::string(kRejectionMessage), false};

    const CalculationOutcome outcome = RunCalculation(texts, decimalSeparator);
    if (const auto* rejection = std::get_if<Rejection>(&outcome))
        return {rejection->message, false};
    Answer answer{{}, true};
    for (const std::string& text : std::get<ResultTexts>(outcome)) {
        if (!answer.line.empty()) answer.line += '\t';
        answer.line += text;
    }
    return answer;
}

}  // namespace kvintra::cli
