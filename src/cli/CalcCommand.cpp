#include "cli/CalcCommand.h"

#include <charconv>
#include <filesystem>
#include <fstream>
#include <istream>
#include <optional>
#include <ostream>
#include <thread>
#include <variant>

#include "calc/RunCalculation.h"
#include "cli/CouponLine.h"

namespace kvintra::cli {
namespace {

constexpr std::string_view kProgram = "kvintra-calc";

constexpr std::string_view kHelp =
    "Användning: kvintra-calc [FLAGGOR] P1 … P14\n"
    "       kvintra-calc [FLAGGOR] --batch [FIL]\n"
    "\n"
    "Räknar ut sannolikheten för 14, 13, … , 0 rätt på en tipskupong, som Kvintra: för\n"
    "varje match sannolikheten i procent (ett heltal 0-100) att ditt tecken går in.\n"
    "Skriver de sjutton svar som fönstret visar, ett per rad: 14 rätt … 0 rätt, summan\n"
    "och medelvärdet (\"Mv = …\").\n"
    "\n"
    "  --batch [FIL]      en kupong per rad från FIL (annars standard in), fjorton tal\n"
    "                     åtskilda av tabb, semikolon eller komma, som ett kalkylblad\n"
    "                     sparar sina rader; för varje rad en rad ut med de sjutton\n"
    "                     svaren åtskilda av tabb, i samma ordning (en tom rad ger en\n"
    "                     tom rad)\n"
    "  --decimal TECKEN   decimaltecknet i svaren (annars ditt regionala)\n"
    "  --jobs N           räkna på N trådar (förval: datorns kärnor)\n"
    "  --help             visa den här hjälpen\n"
    "  --version          visa versionen\n"
    "\n"
    "Slutstatus: 0 när varje kupong gick att räkna ut, 1 när någon inte gjorde det\n"
    "(\"Felaktig inmatning\"), 2 vid fel i kommandot eller en fil som inte går att läsa.\n";

// Coupons read, calculated and written a block at a time: memory stays the same however
// long the input, and the block's coupons are spread over the threads.
constexpr std::size_t kBlock = 1024;

struct Options {
    bool batch = false;
    std::optional<std::string> file;
    std::optional<std::string> decimal;
    unsigned jobs = 0;  // 0: the machine's cores
    bool help = false;
    bool version = false;
    std::vector<std::string> texts;
};

struct UsageError {
    std::string message;
};

std::variant<Options, UsageError> Parse(const std::vector<std::string>& args) {
    Options options;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        const bool last = i + 1 == args.size();
        if (arg == "--help") {
            options.help = true;
        } else if (arg == "--version") {
            options.version = true;
        } else if (arg == "--batch") {
            options.batch = true;
        } else if (arg == "--decimal") {
            if (last || args[i + 1].empty()) return UsageError{"--decimal behöver ett tecken"};
            options.decimal = args[++i];
        } else if (arg == "--jobs") {
            const std::string_view n = last ? "" : std::string_view(args[i + 1]);
            unsigned jobs = 0;
            const auto [end, error] = std::from_chars(n.data(), n.data() + n.size(), jobs);
            if (n.empty() || error != std::errc() || end != n.data() + n.size() || jobs == 0) {
                return UsageError{"--jobs behöver ett heltal från 1"};
            }
            options.jobs = jobs;
            ++i;
        } else if (arg.size() > 2 && arg.starts_with("--")) {
            return UsageError{"okänd flagga: " + arg};
        } else {
            options.texts.push_back(arg);  // a field's text, which may start with "-"
        }
    }
    if (options.help || options.version) return options;
    if (options.batch) {
        if (options.texts.size() > 1) return UsageError{"--batch läser högst en fil"};
        if (!options.texts.empty()) options.file = options.texts.front();
        options.texts.clear();
    } else if (options.texts.size() != kMatchCount) {
        return UsageError{"ange fjorton procenttal, ett per match (" +
                          std::to_string(options.texts.size()) + " givna)"};
    }
    return options;
}

// Every line of `in` answered, in order; whether every coupon calculated.
bool AnswerLines(std::istream& in, std::ostream& out, const std::string& separator, unsigned jobs) {
    std::vector<std::string> lines;
    std::vector<Answer> answers;
    bool all = true;
    for (;;) {
        lines.clear();
        for (std::string line; lines.size() < kBlock && std::getline(in, line);) {
            lines.push_back(std::move(line));
        }
        if (lines.empty()) break;
        answers.assign(lines.size(), Answer{});
        // Each thread a run of the block's lines; the answers keep the input's order.
        const auto answer = [&](std::size_t begin, std::size_t end) {
            for (std::size_t i = begin; i < end; ++i) answers[i] = AnswerLine(lines[i], separator);
        };
        const std::size_t threads = std::min<std::size_t>(jobs, lines.size());
        if (threads <= 1) {
            answer(0, lines.size());
        } else {
            std::vector<std::jthread> workers;
            const std::size_t share = (lines.size() + threads - 1) / threads;
            for (std::size_t begin = 0; begin < lines.size(); begin += share) {
                workers.emplace_back(answer, begin, std::min(lines.size(), begin + share));
            }
        }
        for (const Answer& a : answers) {
            out.write(a.line.data(), static_cast<std::streamsize>(a.line.size()));
            out.put('\n');
            all = all && a.calculated;
        }
    }
    out.flush();
    return all;
}

}  // namespace

int RunCalcCommand(const std::vector<std::string>& args, const System& system, std::istream& in,
                   std::ostream& out, std::ostream& err) {
    const auto parsed = Parse(args);
    if (const auto* usage = std::get_if<UsageError>(&parsed)) {
        err << kProgram << ": " << usage->message << "\nSe kvintra-calc --help.\n";
        return 2;
    }
    const Options& options = std::get<Options>(parsed);
    if (options.help) {
        out << kHelp;
        return 0;
    }
    if (options.version) {
        out << kProgram << " (" << KVINTRA_DISPLAY_NAME << ") " << KVINTRA_VERSION << '\n';
        return 0;
    }
    const std::string& separator = options.decimal ? *options.decimal : system.decimalSeparator;

    if (!options.batch) {
        FieldTexts texts;
        for (std::size_t i = 0; i < kMatchCount; ++i) texts[i] = options.texts[i];
        const CalculationOutcome outcome = RunCalculation(texts, separator);
        if (const auto* rejection = std::get_if<Rejection>(&outcome)) {
            err << rejection->message << '\n';
            return 1;
        }
        for (const std::string& text : std::get<ResultTexts>(outcome)) out << text << '\n';
        out.flush();
        return 0;
    }

    const unsigned jobs = options.jobs != 0 ? options.jobs : std::max(1u, system.cores);
    if (!options.file) return AnswerLines(in, out, separator, jobs) ? 0 : 1;
    const std::u8string name(options.file->begin(), options.file->end());
    std::ifstream file(std::filesystem::path(name), std::ios::binary);
    if (!file) {
        err << kProgram << ": kan inte läsa " << *options.file << '\n';
        return 2;
    }
    const bool all = AnswerLines(file, out, separator, jobs);
    if (file.bad()) {
        err << kProgram << ": kan inte läsa " << *options.file << " till slut\n";
        return 2;
    }
    return all ? 0 : 1;
}

}  // namespace kvintra::cli
