#include "form/Form1Rules.h"

#include <gtest/gtest.h>

#include <string>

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
    const ClickOutcome click = Button1Click(DefaultTexts(), ",");
    EXPECT_FALSE(click.message.has_value());
    const std::vector<Caption> expected = {
        {"LR14", "0"},       {"LR13", "0,01"}, {"LR12", "0,16"}, {"LR11", "0,95"},
        {"LR10", "3,49"},    {"LR9", "8,73"},  {"LR8", "15,71"}, {"LR7", "20,95"},
        {"LR6", "20,95"},    {"LR5", "15,71"}, {"LR4", "8,73"},  {"LR3", "3,49"},
        {"LR2", "0,95"},     {"LR1", "0,16"},  {"LR0", "0,01"},  {"Label20", "100"},
        {"LMv", "Mv = 6,5"},
    };
    EXPECT_EQ(click.captions, expected);
}

TEST(Button1Click, BadInputGivesTheMessageAndNoCaptions) {
    for (const char* bad : {"abc", "101", "-1", "", "50 "}) {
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
