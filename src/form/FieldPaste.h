#pragma once
// What a field takes from a paste, for every front end. A field holds one line, as a
// single-line field on Windows does: a pasted text ends before its first line break or NUL,
// so that what a field shows, what a screen reader reads of it and what is calculated are
// one text. And a field holds at most kFieldLengthLimit characters (calc/Types.h): a paste
// that would pass the limit is refused whole, never cut off.

#include <cstddef>
#include <optional>
#include <string_view>

#include "calc/Types.h"

namespace kvintra::form {

// The part of `pasted` that goes into a field in place of its selection, where `keptLength`
// characters of the field's own text stay; none when the paste is refused.
std::optional<std::u16string_view> PastedPart(std::u16string_view pasted, std::size_t keptLength);

}  // namespace kvintra::form
