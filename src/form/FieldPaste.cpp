/*
 * Cuts a paste to its first line, refusing what the field cannot hold.
 */
#include "form/FieldPaste.h"

namespace kvintra::form {

std::optional<std::u16string_view> PastedPart(std::u16string_view pasted, std::size_t keptLength) {
    constexpr std::u16string_view kLineEnds{u"\r\n\0", 3};
    const std::u16string_view line = pasted.substr(0, pasted.find_first_of(kLineEnds));
    // Testing keptLength first keeps the unsigned subtraction from wrapping.
    if (keptLength > kFieldLengthLimit || line.size() > kFieldLengthLimit - keptLength) {
        return std::nullopt;
    }
    return line;
}

}  // namespace kvintra::form
