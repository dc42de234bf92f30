#include "form/Form1Rules.h"

#include <gtest/gtest.h>

#include <string>

#include "BehaviourSuite.h"
#include "calc/RunCalculation.h"
#include "form/Form1Layout.h"

namespace kvintra::form {
namespace {

TEST(AfterEnterInField, MovesToTheNextFieldAndFromTheLastToTheButton) {
    for (std::size_t field = 0; field + 1 < kMatches; ++field) {
        EXPECT_EQ(AfterEnterInField(field), (FocusTarget{false, field + 1})) << field;
    }
    EXPECT_EQ(AfterEnterInField(kMatches - 1), (FocusTarget{true, 0}));
}

TEST(EnterClicksButton, OnlyWithoutShiftCtrlOrAlt) {
    for (int held = 0; held < 8; ++held) {
        const Modifiers m{(held & 1) != 0, (held & 2) != 0, (held & 4) != 0};
        EXPECT_EQ(EnterClicksButton(m), held == 0) << held;
    }
}

FieldTexts DefaultTexts() {
    FieldTexts texts;
    for (std::size_t row = 0; row < kMatches; ++row) texts[row] = ControlNamed(EditName(row)).text;
    return texts;
}

TEST(Button1Click, DefaultCouponSetsSeventeenCaptionsInOutputOrder) {
    // The calculation's texts (pinned in its own tests), each on its label.
    const ClickOutcome click = Button1Click(DefaultTexts(), ",");
    EXPECT_FALSE(click.message.has_value());
    const auto shown = std::get<ResultTexts>(RunCalculation(DefaultTexts(), ","));
    std::vector<Caption> expected;
    for (std::size_t correct = kOutcomeCount; correct-- > 0;) {
        expected.push_back({ResultLabelName(correct), shown[RowText(correct)]});
    }
    expected.push_back({"Label20", shown[kSumText]});
    expected.push_back({"LMv", shown[kMeanText]});
    EXPECT_EQ(click.captions, expected);
    EXPECT_EQ(click.captions[7], (Caption{"LR7", "20,95"}));
}

TEST(Button1Click, BadInputGivesTheMessageAndNoCaptions) {
    for (const std::string& bad : behaviour::BadInputs()) {
        FieldTexts texts = DefaultTexts();
        texts[6] = bad;
        const ClickOutcome click = Button1Click(texts, ",");
        ASSERT_TRUE(click.message.has_value()) << bad;
        EXPECT_EQ(*click.message, "Felaktig inmatning");
        EXPECT_TRUE(click.captions.empty());
    }
}

TEST(Button1Click, UsesTheSeparatorItIsGiven) {
    const ClickOutcome click = Button1Click(DefaultTexts(), "\u066B");
    EXPECT_EQ(click.captions[7].text, "20\u066B95");
    EXPECT_EQ(click.captions.back().text, "Mv = 6\u066B5");
}

}  // namespace
}  // namespace kvintra::form
