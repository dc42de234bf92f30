#pragma once
// A coupon in a page's address: the fourteen field texts in its fragment, so that the
// address can be kept and shared. "kupong=" and the texts separated by commas, each
// percent-encoded where it must be (a comma, a percent sign, a space, anything not ASCII):
//
//     #kupong=50,50,50,50,50,50,50,50,50,50,50,50,50,0
//     #kupong=%24F,%2B50,0x10,007,-0,…
//
// Any text a field can hold goes there and comes back the same.

#include <optional>
#include <string>
#include <string_view>

#include "calc/ReadPercentages.h"

namespace kvintra::form {

inline constexpr std::string_view kCouponKey = "kupong=";

// The fragment (without its "#") that holds `texts`.
std::string CouponFragment(const FieldTexts& texts);

// The texts the fragment (without its "#") holds; none when it holds no coupon: another key,
// another number of texts, an escape that is not one, bytes that are not UTF-8, or a text
// longer than a field takes.
std::optional<FieldTexts> CouponOfFragment(std::string_view fragment);

}  // namespace kvintra::form
