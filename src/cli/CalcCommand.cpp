/*
 * Turns the arguments into Options or a usage error, then either calculates one coupon from
 * fourteen texts or hands a stream of rows to AnswerBatch. Answers go to `out` and complaints to
 * `err`, so a script can redirect them separately. The paths that write answers end by flushing
 * `out`, because a write that fails late would otherwise be reported as success. The exit status
 * is settled in that order: unwritable output first, then unreadable input, then rejected coupons.
 */
#include "cli/CalcCommand.h"

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <fstream>
#include <istream>
#include <optional>
#include <ostream>
#include <variant>

#include "calc/RunCalculation.h"
#include "cli/Batch.h"
#include "cli/CouponLine.h"
#include "cli/SheetText.h"

namespace kvintra::cli {
namespace {

constexpr std::string_view kProgram = "kvintra-calc";

constexpr std::string_view kHelp =
    "Användning: kvintra-calc [FLAGGOR] [--] P1 … P14\n"
    "       kvintra-calc [FLAGGOR] --batch [FIL]\n"
    "\n"
    "Räknar ut sannolikheten för 14, 13, … , 0 rätt på en tipskupong, som Kvintra: för\n"
    "varje match sannolikheten i procent (ett heltal 0-100) att ditt tecken går in.\n"
    "Skriver de sjutton svar som fönstret visar, ett per rad: 14 rätt … 0 rätt, summan\n"
    "och medelvärdet (\"Mv = …\").\n"
    "\n"
    "  --batch [FIL]      en kupong per rad från FIL (eller standard in, också med -),\n"
    "                     som ett kalkylblad sparar sina rader: fjorton celler åtskilda\n"
    "                     av tabb, semikolon eller komma, gärna inom citattecken, i\n"
    "                     UTF-8 eller UTF-16 (med byte-ordningsmärke); 27% läses som 27,\n"
    "                     och en rad med tretton celler är en kupong med tretton matcher.\n"
    "                     För varje rad en rad ut: de sjutton svaren som tal åtskilda av\n"
    "                     tabb, i samma ordning; en tom rad ger en tom rad, en rubrikrad\n"
    "                     först ger kolumnernas namn, en rad som inte går att räkna ut\n"
    "                     ger \"Felaktig inmatning\"\n"
    "  --echo             varje svarsrad börjar med kupongens fjorton celler\n"
    "  --decimal TECKEN   decimaltecknet i svaren (annars ditt regionala)\n"
    "  --jobs N           räkna på N trådar, högst en per kärna (förval: alla kärnor)\n"
    "  -h, --help         visa den här hjälpen\n"
    "  --version          visa versionen\n"
    "  --                 resten är procenttal eller en fil, inte flaggor\n"
    "\n"
    "Slutstatus: 0 när varje kupong gick att räkna ut, 1 när någon inte gjorde det\n"
    "(\"Felaktig inmatning\"), 2 vid fel i kommandot, en fil som inte går att läsa eller\n"
    "svar som inte går att skriva (en full disk, en stängd utdata).\n";

// Parse fills this in and checks it as a whole at the end. `texts` collects the arguments that are
// not options: the percentages, or with --batch at most one file name, which then moves to `file`.
struct Options {
    bool batch = false;
    bool echo = false;
    std::optional<std::string> file;  // none: standard input
    std::optional<std::string> decimal;
    unsigned jobs = 0;  // 0: the machine's cores
    bool help = false;
    bool version = false;
    std::vector<std::string> texts;
};

// The message is printed behind the program's name and followed by a pointer to --help.
struct UsageError {
    std::string message;
};

// One character, in UTF-8, that cannot be mistaken in an answer for the answers' separator
// (a tab), a space, a line end, a quote, a digit or a sign.
bool IsDecimalSeparator(std::string_view text) {
    if (text.empty()) return false;
    const auto lead = static_cast<unsigned char>(text[0]);
    // The lead byte tells how many bytes the character takes, and the text must be exactly that
    // long. U+066B is D9 AB: the lead D9 gives 2, and AB passes the continuation test below.
    const std::size_t length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
    if (text.size() != length) return false;
    for (std::size_t i = 1; i < length; ++i) {
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) return false;
    }
    // Continuation bytes (80 to BF) and the leads C0 and C1, which only begin overlong forms, were
    // given length 2 above and are refused here.
    if (length > 1) return lead >= 0xC2;
    // The first comparison excludes the space and the control characters, tab and line ends among
    // them; 0x7F is the one control character above them.
    return lead > ' ' && lead != 0x7F &&
           std::string_view("\"'0123456789+-").find(text[0]) == std::string_view::npos;
}

// Stops at the first bad option; the number of texts is judged only after the loop, since --batch
// may come after the file name. `cores` must be at least 1.
std::variant<Options, UsageError> Parse(const std::vector<std::string>& args, unsigned cores) {
    Options options;
    bool optionsEnded = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        const bool last = i + 1 == args.size();
        // The order matters: past the first three tests the argument starts with "-" and has a
        // second character, so arg[1] can be read. "-5" is therefore a field's text, while "-h"
        // and whatever starts with "--" go on to the options.
        if (optionsEnded || arg == "-" || !arg.starts_with("-") || (arg[1] != '-' && arg != "-h")) {
            options.texts.push_back(arg);  // a field's text, which may start with "-"
        } else if (arg == "--") {
            // From here on even "--help" is a text, so a file may have that name.
            optionsEnded = true;
        } else if (arg == "--help" || arg == "-h") {
            options.help = true;
        } else if (arg == "--version") {
            options.version = true;
        } else if (arg == "--batch") {
            options.batch = true;
        } else if (arg == "--echo") {
            options.echo = true;
        } else if (arg == "--decimal") {
            if (last || !IsDecimalSeparator(args[i + 1])) {
                return UsageError{
                    "--decimal behöver ett tecken som inte är tabb, mellanslag, "
                    "citattecken, siffra, plus eller minus"};
            }
            // The increment steps over the value, which would otherwise be read as an argument of
            // its own.
            options.decimal = args[++i];
        } else if (arg == "--jobs") {
            // A missing value becomes an empty text and fails the test below. So do "+4" and "-1",
            // since from_chars takes no sign for an unsigned number except as an error, "4x",
            // which leaves characters unread, and a number too large for `unsigned`.
            const std::string_view n = last ? "" : std::string_view(args[i + 1]);
            unsigned jobs = 0;
            const auto [end, error] = std::from_chars(n.data(), n.data() + n.size(), jobs);
            if (n.empty() || error != std::errc() || end != n.data() + n.size() || jobs == 0) {
                return UsageError{"--jobs behöver ett heltal från 1"};
            }
            // More threads than cores only wait for each other: a script that asks for
            // more, written on a bigger machine, gets the cores there are.
            options.jobs = std::min(jobs, cores);
            ++i;
        } else {
            return UsageError{"okänd flagga: " + arg};
        }
    }
    // Asking for help or the version needs no percentages, so the checks on their number are
    // skipped.
    if (options.help || options.version) return options;
    if (options.batch) {
        if (options.texts.size() > 1) return UsageError{"--batch läser högst en fil"};
        // "-" leaves `file` empty, which means standard input, just as giving no name does.
        if (!options.texts.empty() && options.texts.front() != "-")
            options.file = options.texts.front();
        options.texts.clear();
    } else if (options.echo) {
        return UsageError{"--echo hör till --batch"};
    } else if (options.texts.size() != kMatchCount) {
        return UsageError{"ange fjorton procenttal, ett per match (" +
                          std::to_string(options.texts.size()) + " givna)"};
    }
    return options;
}

constexpr std::string_view kUnwritable =
    ": kan inte skriva svaren (är disken full eller utdata stängd?); det som skrevs står kvar\n";

// Whatever went to `out` has reached it; else the message, and status 2.
int Flushed(std::ostream& out, std::ostream& err, int status) {
    // Flushing pushes out what is still buffered, so a full disk shows in the stream's state
    // before the status is chosen.
    out.flush();
    if (out.good()) return status;
    err << kProgram << kUnwritable;
    return 2;
}

// Every row of `in` answered on `out`; the exit status.
int AnswerAll(std::istream& in, std::string_view name, std::ostream& out, std::ostream& err,
              const AnswerFormat& format, unsigned jobs) {
    SheetText text(in);
    const BatchOutcome outcome = AnswerBatch(text, out, format, jobs);
    // Tested before the input: the batch stops early when it cannot write, so nothing can be said
    // about the rest of the rows.
    if (!outcome.written) return Flushed(out, err, 2);
    // Also ahead of the rejected rows, so a file read only in part ends with 2, never with 1.
    if (text.Failed()) {
        err << kProgram << ": kan inte läsa " << name << " till slut\n";
        return 2;
    }
    if (outcome.rejected == 0) return 0;
    err << kProgram << ": " << outcome.rejected
        << (outcome.rejected == 1 ? " rad gick" : " rader gick")
        << " inte att räkna ut (Felaktig inmatning): rad";
    // Only the first kRejectedLinesNamed lines are kept. With 12 rejected rows the message gives
    // the count 12, ten line numbers and then " …".
    for (std::size_t i = 0; i < outcome.firstRejected.size(); ++i)
        err << (i == 0 ? " " : ", ") << outcome.firstRejected[i];
    if (outcome.rejected > outcome.firstRejected.size()) err << " …";
    err << '\n';
    return 1;
}

}  // namespace

int RunCalcCommand(const std::vector<std::string>& args, const System& system, std::istream& in,
                   std::ostream& out, std::ostream& err) {
    // At least one, as a count of 0 would make --jobs come out as 0, which Options takes to mean
    // that it was not given.
    const unsigned cores = std::max(1u, system.cores);
    const auto parsed = Parse(args, cores);
    if (const auto* usage = std::get_if<UsageError>(&parsed)) {
        err << kProgram << ": " << usage->message << "\nSe kvintra-calc --help.\n";
        return 2;
    }
    const Options& options = std::get<Options>(parsed);
    // Help goes first, so it wins when --version is given too.
    if (options.help) {
        out << kHelp;
        return Flushed(out, err, 0);
    }
    if (options.version) {
        out << kProgram << " (" << KVINTRA_DISPLAY_NAME << ") " << KVINTRA_VERSION << '\n';
        return Flushed(out, err, 0);
    }
    // Both sides are strings that outlive the calculation, so this binds without a copy and the
    // view in AnswerFormat stays valid.
    const std::string& separator = options.decimal ? *options.decimal : system.decimalSeparator;

    if (!options.batch) {
        FieldTexts texts;
        // Parse has made sure that there are exactly kMatchCount texts outside batch mode.
        for (std::size_t i = 0; i < kMatchCount; ++i) texts[i] = options.texts[i];
        const CalculationOutcome outcome = RunCalculation(texts, separator);
        if (const auto* rejection = std::get_if<Rejection>(&outcome)) {
            err << rejection->message << '\n';
            return 1;
        }
        // Here the mean keeps its "Mv = " in front; only the batch removes it.
        for (const std::string& text : std::get<ResultTexts>(outcome)) out << text << '\n';
        return Flushed(out, err, 0);
    }

    const AnswerFormat format{separator, options.echo};
    const unsigned jobs = options.jobs != 0 ? options.jobs : cores;
    if (!options.file) return AnswerAll(in, "standard in", out, err, format, jobs);
    // Building the path from UTF-8 characters makes the name independent of the system's narrow
    // encoding, which on Windows is often another one. Binary mode keeps line ends and UTF-16
    // bytes as they are in the file.
    const std::u8string name(options.file->begin(), options.file->end());
    std::ifstream file(std::filesystem::path(name), std::ios::binary);
    if (!file) {
        err << kProgram << ": kan inte läsa " << *options.file << '\n';
        return 2;
    }
    return AnswerAll(file, *options.file, out, err, format, jobs);
}

}  // namespace kvintra::cli
