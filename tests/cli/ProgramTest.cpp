// kvintra-calc, the real program, as a script or a spreadsheet's user runs it: one coupon,
// batches with bad rows among good, odd spellings, a file that cannot be read, exit statuses,
// and memory that stays flat however long the input. On Linux, and on Windows under Wine.

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <variant>
#include <vector>

#include "PinnedResults.h"
#include "RunProgram.h"
#include "calc/RunCalculation.h"

namespace kvintra {
namespace {

// The built program; under Wine, by its Windows name.
std::string Program() {
    std::string path = KVINTRA_CALC_PROGRAM;
#ifdef _WIN32
    if (path.starts_with('/')) path = "Z:" + path;
    for (char& c : path) {
        if (c == '/') c = '\\';
    }
#endif
    return path;
}

test::Run Calc(const std::vector<std::string>& args, const std::string& input = {}) {
    return test::RunProgram(Program(), args, input);
}

std::vector<std::string> Texts(const std::array<int, kMatchCount>& percentages) {
    std::vector<std::string> texts;
    for (const int p : percentages) texts.push_back(std::to_string(p));
    return texts;
}

std::string Lines(const std::vector<std::string>& lines) {
    std::string all;
    for (const std::string& line : lines) all += line + "\n";
    return all;
}

// What the window shows for a coupon, as a batch answers it.
std::string Answer(const FieldTexts& texts, std::string_view separator) {
    const auto outcome = RunCalculation(texts, separator);
    if (const auto* rejection = std::get_if<Rejection>(&outcome)) return rejection->message;
    std::string line;
    for (const std::string& text : std::get<ResultTexts>(outcome)) {
        line += (line.empty() ? "" : "\t") + text;
    }
    return line;
}

TEST(KvintraCalc, OneCouponGivesTheWindowsSeventeenTexts) {
    for (const test::PinnedCoupon& coupon : test::kPinnedCoupons) {
        SCOPED_TRACE(coupon.name);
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
    args[6] = "5O";
    const test::Run run = Calc(args);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "Felaktig inmatning\n");
    EXPECT_EQ(run.status, 1);
}

// Separated by tabs, semicolons or commas, as spreadsheets save them; a bad row and a blank
// line among good ones; Windows line ends.
TEST(KvintraCalc, ABatchAnswersEveryLineInOrder) {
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
        input += joined(Texts(coupon.percentages), separators[i % 3]) + (i == 2 ? "\r\n" : "\n");
        std::string texts;
        for (const std::string_view text : coupon.texts)
            texts += (texts.empty() ? "" : "\t") + std::string(text);
        expected.push_back(texts);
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
    EXPECT_EQ(bad.status, 1);

    std::string good;
    for (const test::PinnedCoupon& coupon : test::kPinnedCoupons)
        good += joined(Texts(coupon.percentages), ';') + "\n";
    EXPECT_EQ(Calc({"--batch", "--decimal", ","}, good).status, 0);
}

// Any text a field takes is read as the window reads it.
TEST(KvintraCalc, OddSpellingsReadAsTheWindowReadsThem) {
    const std::vector<std::string> spellings = {"$1F",  "+50", "0x10", "007", "-0",
                                                "50.0", "٥٠",  " 50",  "0X3c"};
    std::string input;
    std::vector<std::string> expected;
    for (const std::string& spelling : spellings) {
        FieldTexts texts;
        texts.fill("50");
        texts[4] = spelling;
        std::string line;
        for (const std::string& text : texts) line += (line.empty() ? "" : "\t") + text;
        input += line + "\n";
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
    const test::Run one = Calc({"--batch", "--jobs", "1"}, input);
    const test::Run four = Calc({"--batch", "--jobs", "4"}, input);
    EXPECT_EQ(one.status, 0);
    EXPECT_EQ(four.out, one.out);
}

TEST(KvintraCalc, ExitStatusesAndMessages) {
    struct Case {
        std::vector<std::string> args;
        int status;
        std::string err;  // its start
    };
    const std::string missing =
        (std::filesystem::temp_directory_path() / "kvintra-no-such-file.tsv").string();
    const Case cases[] = {
        {{"--batch", missing}, 2, "kvintra-calc: kan inte läsa "},
        {{"50", "50"}, 2, "kvintra-calc: ange fjorton procenttal"},
        {{"--frobnicate"}, 2, "kvintra-calc: okänd flagga: --frobnicate"},
        {{"--batch", "--jobs", "0"}, 2, "kvintra-calc: --jobs behöver ett heltal"},
        {{"--decimal"}, 2, "kvintra-calc: --decimal behöver ett tecken"},
        {{"--batch", "a", "b"}, 2, "kvintra-calc: --batch läser högst en fil"},
        {{"--help"}, 0, ""},
        {{"--version"}, 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.front());
        const test::Run run = Calc(c.args);
        EXPECT_EQ(run.status, c.status);
        EXPECT_EQ(run.err.substr(0, c.err.size()), c.err);
        if (c.status == 2) {
            EXPECT_EQ(run.out, "");
        }
    }
    EXPECT_NE(Calc({"--help"}).out.find("Användning: kvintra-calc"), std::string::npos);
    EXPECT_EQ(Calc({"--version"}).out, "kvintra-calc (Kvintra) " KVINTRA_VERSION "\n");
}

// The user's regional separator, where none is asked for.
TEST(KvintraCalc, TheRegionalSeparatorByDefault) {
#ifdef _WIN32
    wchar_t point[16] = {};
    GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, LOCALE_SDECIMAL, point, 16);
    const std::string expected(point, point + wcslen(point));  // ASCII in the test prefix
    const test::Run run = Calc(Texts(test::kPinnedCoupons[0].percentages));
#else
    const std::string expected = ",";
    const test::Run run = test::RunProgram(Program(), Texts(test::kPinnedCoupons[0].percentages),
                                           {}, {{"LC_ALL", "sv_SE.UTF-8"}});
#endif
    EXPECT_NE(run.out.find("Mv = 6" + expected + "5\n"), std::string::npos) << run.out;
}

// 200,000 coupons in the memory of 1,000.
TEST(KvintraCalc, MemoryStaysFlatHoweverLongTheInput) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP()
        << "AddressSanitizer keeps freed memory for a while: its peak grows with the input";
#endif
    const auto scratch = test::Scratch();
    const auto coupons = [&scratch](int count) {
        const auto file = scratch / std::to_string(count);
        std::ofstream out(file, std::ios::binary);
        for (int i = 0; i < count; ++i)
            out << "60\t52\t45\t50\t70\t29\t55\t48\t66\t33\t57\t41\t63\t0\n";
        return file;
    };
    const test::Run few = test::RunProgramOn(coupons(1000), Program(), {"--batch", "--jobs", "2"});
    if (few.peakKilobytes == 0) GTEST_SKIP() << "the system tells no peak memory";
    const test::Run many =
        test::RunProgramOn(coupons(200'000), Program(), {"--batch", "--jobs", "2"});
    std::filesystem::remove_all(scratch);
    EXPECT_EQ(many.status, 0);
    EXPECT_EQ(static_cast<std::size_t>(std::count(many.out.begin(), many.out.end(), '\n')),
              200'000u);
    EXPECT_LT(many.peakKilobytes, few.peakKilobytes + few.peakKilobytes / 10)
        << few.peakKilobytes << " KB for 1,000";
}

}  // namespace
}  // namespace kvintra
