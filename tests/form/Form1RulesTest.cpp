/*
 * Counts held from 0 to 7, one bit per modifier key, so EnterClicksButton meets all eight
 * combinations and accepts only 0.
 */
#include "form/Form1Rules.h"

#include <gtest/gtest.h>

namespace kvintra::form {
namespace {

TEST(EnterClicksButton, OnlyWithoutShiftCtrlOrAlt) {
    for (int held = 0; held < 8; ++held) {
        const Modifiers m{(held & 1) != 0, (held & 2) != 0, (held & 4) != 0};
        EXPECT_EQ(EnterClicksButton(m), held == 0) << held;
    }
}

}  // namespace
}  // namespace kvintra::form
