/*
 * Runs PastedPart over a table of pasted texts. The text is cut at its first line feed, carriage
 * return or NUL, and the rest must fit beside what the field keeps, or nothing is returned.
 */
#include "form/FieldPaste.h"

#include <gtest/gtest.h>

#include <string>

namespace kvintra::form {
namespace {

// In taken, an empty string means a paste of no text, while nullopt means a refusal.
struct PasteCase {
    const char* what;
    std::u16string pasted;
    std::size_t kept;
    std::optional<std::u16string> taken;
};

TEST(PastedPart, TakesOneLineWithinTheLimitOrNothing) {
    const std::size_t limit = kFieldLengthLimit;
    const std::u16string longest(limit, u'7');
    // With 2 kept, limit - 2 units just fit and limit - 1 are refused. The NUL case passes its
    // length, 3, because a bare pointer would stop at the NUL.
    const PasteCase cases[] = {
        {"a number", u"42", 2, u"42"},
        {"a copied cell", u"42\n", 0, u"42"},
        {"a Windows line", u"42\r\n60", 0, u"42"},
        {"a lone carriage return", u"4\r2", 0, u"4"},
        {"a NUL",
         std::u16string(u"5\0"
                        u"0",
                        3),
         0, u"5"},
        {"a line break first", u"\n60", 0, u""},
        {"nothing", u"", 5, u""},
        {"up to the limit", longest, 0, longest},
        {"up to the limit with the field's own text", longest.substr(2), 2, longest.substr(2)},
        {"one past the limit", longest + u"7", 0, std::nullopt},
        {"past the limit with the field's own text", longest.substr(1), 2, std::nullopt},
        {"long, but cut by its line break first", longest + u"\n" + longest, 0, longest},
        {"into a field already past the limit", u"", limit + 1, std::nullopt},
    };
    for (const PasteCase& c : cases) {
        SCOPED_TRACE(c.what);
        const auto part = PastedPart(c.pasted, c.kept);
        // Stops on a mismatch, so taken holds a value wherever it is dereferenced below.
        ASSERT_EQ(part.has_value(), c.taken.has_value());
        if (part) {
            EXPECT_EQ(std::u16string(*part), *c.taken);
        }
    }
}

}  // namespace
}  // namespace kvintra::form
