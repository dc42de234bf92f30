// kvintra-calc, the real program, as a script or a spreadsheet's user runs it: one coupon,
// batches with bad rows among good, odd spellings, a file that cannot be read, exit statuses,
// and memory that stays flat however long the input. On Linux, and on Windows under Wine.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <random>
#include <string>
#include <variant>
#include <vector>

#include "PinnedResults.h"
#include "RunProgram.h"
#include "calc/RunCalculation.h"

namespace kvintra {
namespace {

std::string Program() {
    // KVINTRA_CALC_PROGRAM has to be defined when this is compiled.
    return test::ProgramPath(KVINTRA_CALC_PROGRAM);
}

test::Run Calc(const std::vector<std::string>& args, const std::string& input = {}) {
    return test::RunProgram(Program(), args, input);
}

std::vector<std::string> Texts(const std::array<int, kMatchCount>& percentages) {
    std::vector<std::string> texts;
    for (const int p : percentages) texts.push_back(std::to_string(p));
    return texts;
}

// The last line gets its newline too, so comparing with this also checks that the output ends with
// one. An empty text becomes an empty line, the answer to a blank input line.
std::string Lines(const std::vector<std::string>& lines) {
    std::string all;
    for (const std::string& line : lines) all += line + "\n";
    return all;
}

// What the window shows for a coupon, as a batch answers it: the mean as a bare number.
std::string Answer(const FieldTexts& texts, std::string_view separator) {
    // The expected answer comes from the same calculation called inside the test, so this checks
    // how the program reads and passes on the texts, not the figures themselves. A refused
    // coupon's answer is its message, on a line like any other.
    const auto outcome = RunCalculation(texts, separator);
    if (const auto* rejection = std::get_if<Rejection>(&outcome)) return rejection->message;
    return test::BatchLine(std::get<ResultTexts>(outcome));
}

TEST(KvintraCalc, OneCouponGivesTheWindowsSeventeenTexts) {
    for (const test::PinnedCoupon& coupon : test::kPinnedCoupons) {
        SCOPED_TRACE(coupon.name);
        // The pinned texts are written with a comma; without this option the separator would
        // follow the machine's regional setting.
        std::vector<std::string> args{"--decimal", ","};
        for (const std::string& text : Texts(coupon.percentages)) args.push_back(text);
        const test::Run run = Calc(args);
        EXPECT_EQ(run.out, Lines({coupon.texts.begin(), coupon.texts.end()}));
        EXPECT_EQ(run.err, "");
        EXPECT_EQ(run.status, 0);
    }
}

TEST(KvintraCalc, ABadCouponSaysSoOnStandardErrorOnly) {
    std::vector<std::string> args = Texts(test::kPinnedCoupons[0].percentages);
    // A five and the letter O, not fifty. Status 1 stands for a coupon that was refused, and the
    // empty standard output means a script cannot take the message for an answer.
    args[6] = "5O";
    const test::Run run = Calc(args);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "Felaktig inmatning\n");
    EXPECT_EQ(run.status, 1);
}

// Separated by tabs, semicolons or commas, as spreadsheets save them; a bad row and a blank
// line among good ones; Windows line ends.
TEST(KvintraCalc, ABatchAnswersEveryLineInOrder) {
    // A separator is added only once the line holds something, so the first text must not be
    // empty: its separator would be left out and the row would come up one field short.
    const auto joined = [](const std::vector<std::string>& texts, char separator) {
        std::string line;
        for (const std::string& text : texts)
            line += (line.empty() ? "" : std::string(1, separator)) + text;
        return line;
    };
    std::string input;
    std::vector<std::string> expected;
    const char separators[] = {'\t', ';', ','};
    for (std::size_t i = 0; i < test::kPinnedCoupons.size(); ++i) {
        const test::PinnedCoupon& coupon = test::kPinnedCoupons[i];
        // Coupons 0, 3 and 6 use tabs, 1, 4 and 7 semicolons, 2 and 5 commas, so the separator
        // changes from line to line within one input. Commas are unambiguous because the fields
        // are whole numbers.
        input += joined(Texts(coupon.percentages), separators[i % 3]) + (i == 2 ? "\r\n" : "\n");
        expected.push_back(test::BatchLine(coupon.texts));
        // After the fourth coupon come a value out of range, a row that is too short and a blank
        // line. Each has an answer line of its own, so line n of the output belongs to line n of
        // the input and the coupons after them stay in place.
        if (i == 3) {
            input += "50\t50\t200\t50\t50\t50\t50\t50\t50\t50\t50\t50\t50\t0\n";  // 200 %
            expected.emplace_back("Felaktig inmatning");
            input += "50\t50\t50\n";  // three texts
            expected.emplace_back("Felaktig inmatning");
            input += "\n";
            expected.emplace_back("");
        }
    }
    const test::Run bad = Calc({"--batch", "--decimal", ","}, input);
    EXPECT_EQ(bad.out, Lines(expected));
    // Bad rows do not stop the batch, but they do show in its status.
    EXPECT_EQ(bad.status, 1);

    std::string good;
    for (const test::PinnedCoupon& coupon : test::kPinnedCoupons)
        good += joined(Texts(coupon.percentages), ';') + "\n";
    // The same coupons without the extra lines end with 0, which ties the 1 above to those lines.
    EXPECT_EQ(Calc({"--batch", "--decimal", ","}, good).status, 0);
}

// Any text a field takes is read as the window reads it.
TEST(KvintraCalc, OddSpellingsReadAsTheWindowReadsThem) {
    // Both kinds are here: "$1F" is read as 31 and "0x10" as 16, while the Arabic-Indic 50 is
    // refused.
    const std::vector<std::string> spellings = {"$1F",  "+50", "0x10", "007", "-0",
                                                "50.0", "٥٠",  " 50",  "0X3c"};
    std::string input;
    std::vector<std::string> expected;
    for (const std::string& spelling : spellings) {
        FieldTexts texts;
        texts.fill("50");
        // Only the fifth field varies; the others are 50, so a refused row is due to the spelling.
        texts[4] = spelling;
        std::string line;
        for (const std::string& text : texts) line += (line.empty() ? "" : "\t") + text;
        input += line + "\n";
        // The separator has to be the one given to --decimal below.
        expected.push_back(Answer(texts, "."));
    }
    EXPECT_EQ(Calc({"--batch", "--decimal", "."}, input).out, Lines(expected));
}

TEST(KvintraCalc, ManyThreadsKeepTheInputsOrder) {
    std::mt19937 random(2026);
    std::string input;
    for (int i = 0; i < 5000; ++i) {
        std::string line;
        for (std::size_t m = 0; m < kMatchCount; ++m) {
            line += (m ? "\t" : "") + std::to_string(random() % 101);
        }
        input += line + "\n";
    }
    // A single thread sets the expected order. Neither run names a decimal separator, so both take
    // the machine's own and it cannot cause a difference. With 5,000 random coupons, rows that
    // changed places would show.
    const test::Run one = Calc({"--batch", "--jobs", "1"}, input);
    const test::Run four = Calc({"--batch", "--jobs", "4"}, input);
    EXPECT_EQ(one.status, 0);
    EXPECT_EQ(four.out, one.out);
}

TEST(KvintraCalc, ExitStatusesAndMessages) {
    struct Case {
        std::vector<std::string> args;
        int status;
        // Compared as a prefix of standard error, so an empty string here accepts whatever is
        // written there.
        std::string err;  // its start
    };
    const std::string missing =
        (std::filesystem::temp_directory_path() / "kvintra-no-such-file.tsv").string();
    // A folder that exists but cannot be read as a file, unlike the missing path above. It is
    // removed at the end of the test.
    const std::string folder = test::Scratch().string();
    std::vector<std::string> minusH = Texts(test::kPinnedCoupons[0].percentages);
    minusH.front() = "-h";
    // After -- nothing is an option, so "-h" is the first field's text. It cannot be read as a
    // number, which gives status 1 and not the help.
    minusH.insert(minusH.begin(), "--");
    std::vector<std::string> echoed = Texts(test::kPinnedCoupons[0].percentages);
    echoed.insert(echoed.begin(), "--echo");
    // Status 0 means done, 1 that a coupon was refused, and 2 that the command line or the input
    // file could not be used. For --decimal the rule is one character, not one byte: "·" takes two
    // bytes in UTF-8 and is accepted, while two or more letters, a tab, a digit or a broken byte
    // sequence are not.
    const Case cases[] = {
        {{"--batch", missing}, 2, "kvintra-calc: kan inte läsa "},
        {{"--batch", folder}, 2, "kvintra-calc: kan inte läsa " + folder},
        {{"--batch", "--jobs", "100000"}, 0, ""},  // as many threads as cores
        {{"--decimal", "abc", "--batch"}, 2, "kvintra-calc: --decimal behöver ett tecken"},
        {{"--decimal", "\t", "--batch"}, 2, "kvintra-calc: --decimal behöver ett tecken"},
        {{"--decimal", "7", "--batch"}, 2, "kvintra-calc: --decimal behöver ett tecken"},
#ifndef _WIN32  // (a Windows command line holds no invalid UTF-8)
        {{"--decimal", "\xC3", "--batch"}, 2, "kvintra-calc: --decimal behöver ett tecken"},
#endif
        {echoed, 2, "kvintra-calc: --echo hör till --batch"},
        {minusH, 1, "Felaktig inmatning"},  // after --, a field's text
        {{"--batch", "-"}, 0, ""},          // standard input, here empty
        {{"--batch", "--decimal", "·"}, 0, ""},
        {{"-h"}, 0, ""},
        {{"50", "50"}, 2, "kvintra-calc: ange fjorton procenttal"},
        {{"--frobnicate"}, 2, "kvintra-calc: okänd flagga: --frobnicate"},
        {{"--batch", "--jobs", "0"}, 2, "kvintra-calc: --jobs behöver ett heltal"},
        {{"--decimal"}, 2, "kvintra-calc: --decimal behöver ett tecken"},
        {{"--batch", "a", "b"}, 2, "kvintra-calc: --batch läser högst en fil"},
        {{"--help"}, 0, ""},
        {{"--version"}, 0, ""},
    };
    for (const Case& c : cases) {
        std::string command;
        for (const std::string& arg : c.args) command += " " + arg;
        SCOPED_TRACE(command);
        const test::Run run = Calc(c.args);
        EXPECT_EQ(run.status, c.status);
        EXPECT_EQ(run.err.substr(0, c.err.size()), c.err);
        // With status 2 in these cases nothing may reach standard output, so a script never picks
        // up part of an answer.
        if (c.status == 2) {
            EXPECT_EQ(run.out, "");
        }
    }
    EXPECT_NE(Calc({"--help"}).out.find("Användning: kvintra-calc"), std::string::npos);
    EXPECT_EQ(Calc({"-h"}).out, Calc({"--help"}).out);
    // The three literals are joined by the compiler, so KVINTRA_VERSION must be a string literal.
    EXPECT_EQ(Calc({"--version"}).out, "kvintra-calc (Kvintra) " KVINTRA_VERSION "\n");
    std::filesystem::remove_all(folder);
}

// Answers that do not reach their file end the program with a message and status 2, never
// a silent 0; what was written stays.
TEST(KvintraCalc, LostAnswersAreNeverASuccess) {
    std::string coupons;
    for (int i = 0; i < 5000; ++i) coupons += "60;52;45;50;70;29;55;48;66;33;57;41;63;0\n";
    // One coupon's answer is short enough to fit in an output buffer, so its loss may not show
    // until the buffer is flushed at the end. The 5,000 rows are enough to run into the failure
    // while writing.
    const std::vector<std::string> one = Texts(test::kPinnedCoupons[0].percentages);
    struct Case {
        std::string name;
        test::Output output;
    };
    std::vector<Case> cases = {{"a full device", test::kFull},
                               {"a closed output", {test::Output::Closed}}};
#ifndef _WIN32
    cases.push_back({"a pipe whose reader has gone", {test::Output::BrokenPipe}});
#endif
    for (const Case& c : cases) {
        for (const auto& args : {std::vector<std::string>{"--batch"}, one}) {
            // The batch has one argument and the coupon fourteen, which is how the trace tells
            // them apart.
            SCOPED_TRACE(c.name + (args.size() == 1 ? ", a batch" : ", one coupon"));
            const test::Run run = test::RunProgram(Program(), args, coupons, {}, c.output);
            EXPECT_EQ(run.status, 2);
            // The whole of standard error must be this one message, so one repeated for each lost
            // row would fail. EXPECT_TRUE with a cut text is used because EXPECT_EQ would print
            // everything on a failure.
            EXPECT_TRUE(run.err ==
                        "kvintra-calc: kan inte skriva svaren (är disken full eller utdata "
                        "stängd?); det som skrevs står kvar\n")
                << run.err.substr(0, 200);
        }
    }
}

#ifndef _WIN32
// A file system that fills up part way: status 2, and the answers written before it filled
// stand as written.
TEST(KvintraCalc, AFullDiskKeepsWhatWasWritten) {
    const auto mount = test::Scratch() / "small";
    std::filesystem::create_directories(mount);
    const std::string command = "mount -t tmpfs -o size=64k tmpfs '" + mount.string() + "'";
    // Mounting normally needs root. The shell's error text is dropped, and a nonzero status skips
    // the test.
    if (std::system((command + " 2>/dev/null").c_str()) != 0)
        GTEST_SKIP() << "no tmpfs may be mounted here (not root)";
    std::string coupons;
    for (int i = 0; i < 5000; ++i) coupons += "60;52;45;50;70;29;55;48;66;33;57;41;63;0\n";
    // The same input with room for all of its answers, as the reference for what the full disk
    // should hold.
    const test::Run whole = Calc({"--batch", "--jobs", "1"}, coupons);
    const test::Run run =
        test::RunProgram(Program(), {"--batch"}, coupons, {}, {test::Output::To, mount / "svar"});
    // Must be read before the unmount below, since what a tmpfs holds is gone once it is
    // unmounted.
    const std::string written = test::ReadAll(mount / "svar");
    std::system(("umount '" + mount.string() + "'").c_str());
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.err.find("kan inte skriva svaren"), std::string::npos) << run.err;
    // Just under half of the 64 KB, so a program that lost or removed what it had already written
    // would fail here.
    EXPECT_GT(written.size(), 32'000u);
    // What was written has to be the beginning of the full answer, with no gap or changed order;
    // it may stop in the middle of a line.
    EXPECT_EQ(whole.out.substr(0, written.size()), written);
}
#endif

// Input that cannot be read to its end is status 2 with a message, never the end of the input.
TEST(KvintraCalc, UnreadableInputIsAnError) {
    const auto folder = test::Scratch();
    // On Linux a folder can be opened for reading, but the read itself then fails. A program that
    // only noticed that no bytes came would take this for an empty input and end with 0.
    const test::Run run = test::RunProgramOn(folder, Program(), {"--batch"});
    std::filesystem::remove_all(folder);
    EXPECT_EQ(run.status, 2);
    EXPECT_TRUE(run.err.starts_with("kvintra-calc: kan inte läsa ")) << run.err;
}

// Every byte is read, a Ctrl-Z too (in text mode on Windows it would end the input).
TEST(KvintraCalc, EveryByteOfTheInputIsRead) {
    std::string input;
    for (int i = 0; i < 20; ++i) {
        // The Ctrl-Z is the third field of the third row. That field cannot be read as a number,
        // so the row is refused, but the seventeen rows after it must still be answered.
        input += i == 2 ? "60;52;\x1A;50;70;29;55;48;66;33;57;41;63;0\n"
                        : "60;52;45;50;70;29;55;48;66;33;57;41;63;0\n";
    }
    const test::Run run = Calc({"--batch"}, input);
    // If the input ended at the Ctrl-Z there would be three answers at most. The message below
    // counts rows from 1, so i = 2 is "rad 3".
    EXPECT_EQ(std::count(run.out.begin(), run.out.end(), '\n'), 20);
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "kvintra-calc: 1 rad gick inte att räkna ut (Felaktig inmatning): rad 3\n");
}

// The user's regional separator, where none is asked for.
TEST(KvintraCalc, TheRegionalSeparatorByDefault) {
#ifdef _WIN32
    wchar_t point[16] = {};
    GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, LOCALE_SDECIMAL, point, 16);
    // Copies each wide character into a char, which keeps its value only for ASCII.
    const std::string expected(point, point + wcslen(point));  // ASCII in the test prefix
    const test::Run run = Calc(Texts(test::kPinnedCoupons[0].percentages));
#else
    const std::string expected = ",";
    // LC_ALL overrides the other locale variables, so the machine's own settings do not matter.
    // Swedish writes a decimal comma.
    const test::Run run = test::RunProgram(Program(), Texts(test::kPinnedCoupons[0].percentages),
                                           {}, {{"LC_ALL", "sv_SE.UTF-8"}});
#endif
    EXPECT_NE(run.out.find("Mv = 6" + expected + "5\n"), std::string::npos) << run.out;
}

// 200,000 coupons, or a 64 MB line, in the memory of 1,000 coupons.
TEST(KvintraCalc, MemoryStaysFlatHoweverLongTheInput) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP()
        << "AddressSanitizer keeps freed memory for a while: its peak grows with the input";
#endif
    const auto scratch = test::Scratch();
    // Writes count equal rows to a file named after the count. The stream closes when the lambda
    // returns, so the file is complete before the program reads it.
    const auto coupons = [&scratch](int count) {
        const auto file = scratch / std::to_string(count);
        std::ofstream out(file, std::ios::binary);
        for (int i = 0; i < count; ++i)
            out << "60\t52\t45\t50\t70\t29\t55\t48\t66\t33\t57\t41\t63\t0\n";
        return file;
    };
    // The yardstick for both runs below. The three use the same number of threads, as each thread
    // can add to the peak and the default could vary with the machine.
    const test::Run few = test::RunProgramOn(coupons(1000), Program(), {"--batch", "--jobs", "2"});
    if (few.peakKilobytes == 0) GTEST_SKIP() << "the system tells no peak memory";
    // A line longer than any coupon can be is not held whole.
    const auto longLine = scratch / "line";
    {
        std::ofstream out(longLine, std::ios::binary);
        // One mebibyte of digits written 64 times makes a line of 64 MB with no separator in it,
        // followed by a good coupon.
        const std::string digits(1 << 20, '5');
        for (int i = 0; i < 64; ++i) out << digits;
        out << "\n60\t52\t45\t50\t70\t29\t55\t48\t66\t33\t57\t41\t63\t0\n";
    }
    const test::Run line = test::RunProgramOn(longLine, Program(), {"--batch", "--jobs", "2"});
    EXPECT_EQ(line.status, 1);
    EXPECT_EQ(line.out.substr(0, 19), "Felaktig inmatning\n");
    // One answer for the long line and one for the coupon after it, so the reader found where the
    // long line ended and carried on from there.
    EXPECT_EQ(std::count(line.out.begin(), line.out.end(), '\n'), 2);
    // Holding the line whole would add some 65,000 KB to the peak, while normal variation gets a
    // tenth.
    EXPECT_LT(line.peakKilobytes, few.peakKilobytes + few.peakKilobytes / 10)
        << few.peakKilobytes << " KB for 1,000 coupons";

    // 200 times the rows of the first run, about 8 MB of input against 41 KB, so keeping the input
    // or the answers in memory would go past the tenth allowed.
    const test::Run many =
        test::RunProgramOn(coupons(200'000), Program(), {"--batch", "--jobs", "2"});
    EXPECT_EQ(many.status, 0);
    EXPECT_EQ(static_cast<std::size_t>(std::count(many.out.begin(), many.out.end(), '\n')),
              200'000u);
    std::filesystem::remove_all(scratch);
    EXPECT_LT(many.peakKilobytes, few.peakKilobytes + few.peakKilobytes / 10)
        << few.peakKilobytes << " KB for 1,000";
}

}  // namespace
}  // namespace kvintra
