/*
 * Checks that fourteen field texts survive the trip into an address fragment and back, and that a
 * malformed fragment yields no coupon at all. The round trip goes through CouponFragment and then
 * CouponOfFragment; the rejections feed hand-written fragments to CouponOfFragment alone. A shared
 * helper varies one field among plain neighbours, so a failure points at that field's text.
 */
#include "form/CouponAddress.h"

#include <gtest/gtest.h>

#include <string>

#include "form/FieldPaste.h"

namespace kvintra::form {
namespace {

FieldTexts Coupon(std::string fifth) {
    FieldTexts texts;
    texts.fill("50");
    texts[13] = "0";
    texts[4] = std::move(fifth);
    return texts;
}

TEST(CouponAddress, APlainCouponReadsAsTyped) {
    EXPECT_EQ(CouponFragment(Coupon("50")), "kupong=50,50,50,50,50,50,50,50,50,50,50,50,50,0");
}

// Any text a field holds comes back the same: the spellings that calculate, and the rest.
TEST(CouponAddress, EveryTextComesBackTheSame) {
    const std::string texts[] = {"$1F",
                                 "+50",
                                 "0x10",
                                 "007",
                                 "-0",
                                 " 50",
                                 "5,5",
                                 "50%",
                                 "a#b",
                                 "\u0665\u0660",
                                 "",
                                 "\U0001F600",
                                 std::string(kFieldLengthLimit, '7'),
                                 std::string(kFieldLengthLimit / 2, '\xC3')};
    for (const std::string& text : texts) {
        SCOPED_TRACE(text.substr(0, 20));
        // Writing does not refuse bytes that are not UTF-8; only reading the fragment back does.
        const std::string fragment = CouponFragment(Coupon(text));
        // Nothing an address must escape stands in it unescaped.
        EXPECT_EQ(fragment.find_first_not_of("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ"
                                             "0123456789-._~$+,%="),
                  std::string::npos);
        const auto back = CouponOfFragment(fragment);
        // Known by length alone: another text of exactly half the limit would be expected to fail
        // too.
        if (text.size() == kFieldLengthLimit / 2) {  // not UTF-8: no field holds it
            EXPECT_FALSE(back);
            continue;
        }
        ASSERT_TRUE(back);
        EXPECT_EQ(*back, Coupon(text));
    }
    // A comma inside a field becomes %2C, so bare commas only ever separate fields.
    EXPECT_EQ(CouponFragment(Coupon("$1F,5 %")),
              "kupong=50,50,50,50,$1F%2C5%20%25,50,50,50,50,50,50,50,50,0");
}

TEST(CouponAddress, AFragmentThatHoldsNoCouponIsNone) {
    const std::string fourteen = "kupong=50,50,50,50,50,50,50,50,50,50,50,50,50,0";
    // Must hold first: the fifteen-field case is built from this string and has to fail for its
    // count alone.
    ASSERT_TRUE(CouponOfFragment(fourteen));
    // %C0%B5 would decode to 0x35, the digit 5, and %ED%A0%80 to U+D800. The last entry has the
    // right fourteen fields, so only its first field's length, one past the limit, rules it out.
    const std::string notCoupons[] = {
        "",
        "top",
        "kupong",
        "Kupong=50,50,50,50,50,50,50,50,50,50,50,50,50,0",
        "kupong=50,50,50,50,50,50,50,50,50,50,50,50,50",    // thirteen
        fourteen + ",50",                                   // fifteen
        "kupong=%5,50,50,50,50,50,50,50,50,50,50,50,50,0",  // an escape cut short
        "kupong=50%,50,50,50,50,50,50,50,50,50,50,50,50,0",
        "kupong=%G0,50,50,50,50,50,50,50,50,50,50,50,50,0",
        "kupong=%FF,50,50,50,50,50,50,50,50,50,50,50,50,0",        // not UTF-8
        "kupong=%C0%B5,50,50,50,50,50,50,50,50,50,50,50,50,0",     // an overlong 5
        "kupong=%ED%A0%80,50,50,50,50,50,50,50,50,50,50,50,50,0",  // a surrogate
        "kupong=" + std::string(kFieldLengthLimit + 1, '7') +
            ",50,50,50,50,50,50,50,50,50,50,50,50,0",
    };
    for (const std::string& fragment : notCoupons) {
        EXPECT_FALSE(CouponOfFragment(fragment)) << fragment.substr(0, 60);
    }
}

}  // namespace
}  // namespace kvintra::form
