#include "form/Form1Rules.h"

#include <gtest/gtest.h>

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

}  // namespace
}  // namespace kvintra::form
