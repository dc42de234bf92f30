/*
 * Takes fourteen field texts through the whole calculation, which ends in either seventeen shown
 * texts or one rejection. Accepted and Rejected unpack that outcome, and most tests start from
 * DefaultTexts and overwrite a few fields. RowText turns a number correct into a place among the
 * texts, which begin with 14 correct. One test calls ReadPercentages directly, to see the numbers
 * before anything is computed from them.
 */
#include "calc/RunCalculation.h"

#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "PinnedResults.h"
#include "UnreadableTexts.h"

namespace kvintra {
namespace {

// A new copy each time, thirteen matches at 50 and the last at 0, so a test can change fields
// without affecting another.
FieldTexts DefaultTexts() {
    return test::TextsOf(test::kDefaultCoupon);
}

ResultTexts Accepted(const FieldTexts& texts, std::string_view separator = ",") {
    const CalculationOutcome outcome = RunCalculation(texts, separator);
    const auto* accepted = std::get_if<ResultTexts>(&outcome);
    // An ASSERT cannot be used in a function that returns a value. After this failure the caller
    // gets empty texts, so its own comparisons fail too instead of a null pointer being read.
    EXPECT_NE(accepted, nullptr);
    return accepted ? *accepted : ResultTexts{};
}

bool Rejected(const FieldTexts& texts) {
    const CalculationOutcome outcome = RunCalculation(texts, ",");
    const auto* rejection = std::get_if<Rejection>(&outcome);
    // The message counts as well: a rejection with another text makes this false.
    return rejection != nullptr && rejection->message == "Felaktig inmatning";
}

TEST(RunCalculation, DefaultCouponWithPoint) {
    const ResultTexts texts = Accepted(DefaultTexts(), ".");
    // 7 correct is 1716/8192 = 20.947 %, 13 correct is 1/8192 = 0.012 %, and the mean is 13 · 0.5
    // = 6.5.
    EXPECT_EQ(texts[RowText(7)], "20.95");
    EXPECT_EQ(texts[RowText(13)], "0.01");
    EXPECT_EQ(texts[kSumText], "100");
    EXPECT_EQ(texts[kMeanText], "Mv = 6.5");
}

TEST(RunCalculation, MultiByteSeparator) {
    const ResultTexts texts = Accepted(DefaultTexts(), "\u066B");
    EXPECT_EQ(texts[RowText(6)], "20\u066B95");
    EXPECT_EQ(texts[kMeanText], "Mv = 6\u066B5");
}

TEST(RunCalculation, ExactTiesRoundToEven) {
    // Five even matches: 1/32 = 3.125 % and 5/32 = 15.625 %, both exactly on a tie.
    FieldTexts texts;
    texts.fill("0");
    for (int i = 0; i < 5; ++i) texts[static_cast<std::size_t>(i)] = "50";
    const ResultTexts shown = Accepted(texts);
    // The rows are 1, 5, 10, 10, 5 and 1 parts of 32. Only 10/32 = 31.25 % fits in two decimals.
    // The shown rows add up to 99.98, yet the sum reads 100.
    EXPECT_EQ(shown[RowText(0)], "3,12");
    EXPECT_EQ(shown[RowText(1)], "15,62");
    EXPECT_EQ(shown[RowText(2)], "31,25");
    EXPECT_EQ(shown[RowText(3)], "31,25");
    EXPECT_EQ(shown[RowText(4)], "15,62");
    EXPECT_EQ(shown[RowText(5)], "3,12");
    EXPECT_EQ(shown[RowText(6)], "0");
    EXPECT_EQ(shown[kSumText], "100");
    EXPECT_EQ(shown[kMeanText], "Mv = 2,5");
}

TEST(RunCalculation, RejectsWholeInputOnAnyBadField) {
    struct Case {
        std::size_t field;
        std::string text;
    };
    // Read but out of range, then unreadable, in fields from the first to the last.
    std::vector<Case> cases = {{4, "200"}, {13, "101"}, {6, "-1"}, {13, "$65"}};
    const auto unreadable = test::UnreadableTexts();
    for (std::size_t i = 0; i < unreadable.size(); ++i) {
        // Spreads the unreadable texts over the fields in turn: the fifteenth, at i = 14, is back
        // in the first field.
        cases.push_back({i % kMatchCount, unreadable[i]});
    }
    for (const Case& c : cases) {
        // Starts afresh for each case, so the field under test is the only bad one.
        FieldTexts texts = DefaultTexts();
        texts[c.field] = c.text;
        EXPECT_TRUE(Rejected(texts)) << "Edit" << c.field + 1 << " = \"" << c.text << '"';
    }
}

TEST(RunCalculation, ManyBadFieldsGiveOneRejection) {
    FieldTexts texts = DefaultTexts();
    texts[0] = "abc";
    texts[4] = "200";
    texts[8] = "-7";
    // Rejected compares the whole message, so one repeated for each of the three fields would
    // fail.
    EXPECT_TRUE(Rejected(texts));
}

TEST(ReadPercentages, RejectsAnOutOfRangeLastFieldAndReadsEverySpelling) {
    // A range error in the last field is found; the bounds and other spellings are read.
    FieldTexts texts = DefaultTexts();
    texts[13] = "101";
    // The other thirteen fields are good, so a range check that stopped short of the last one
    // would let this through.
    EXPECT_FALSE(ReadPercentages(texts).has_value());
    texts[13] = "100";
    texts[0] = "-0";
    texts[1] = "$64";
    texts[2] = "  007";
    const auto values = ReadPercentages(texts);
    ASSERT_TRUE(values.has_value());
    EXPECT_EQ((*values)[0], 0.0);
    EXPECT_EQ((*values)[1], 100.0);
    EXPECT_EQ((*values)[2], 7.0);
    EXPECT_EQ((*values)[13], 100.0);
}

TEST(RunCalculation, AcceptsBoundsAndHexSpellings) {
    FieldTexts texts = DefaultTexts();
    texts[0] = "$64";
    texts[1] = "0";
    texts[2] = "100";
    texts[3] = "x32";
    // $64 is 100 and x32 is 50 in hexadecimal, so only the 0 in the second field rules out
    // fourteen correct.
    const ResultTexts shown = Accepted(texts);
    EXPECT_EQ(shown[kSumText], "100");
    EXPECT_EQ(shown[RowText(14)], "0");  // Edit2 is 0: all fourteen cannot come in
}

TEST(RunCalculation, SameTextsSameResult) {
    FieldTexts texts = DefaultTexts();
    texts[2] = "60";
    // The worked example: Edit3 at 60 shows 0,01 for 13 correct and a mean of 6,6.
    const ResultTexts expected = {"0",     "0,01",  "0,19",  "1,08",  "3,87",    "9,4",
                                  "16,44", "21,27", "20,63", "14,99", "8,06",    "3,12",
                                  "0,82",  "0,13",  "0,01",  "100",   "Mv = 6,6"};
    // The second run would differ if the calculation carried anything over from the first.
    for (int run = 0; run < 2; ++run) EXPECT_EQ(Accepted(texts), expected) << "run " << run;
}

}  // namespace
}  // namespace kvintra
