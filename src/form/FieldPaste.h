#pragma once
// What a field takes from a paste, for every front end. A field holds one line, as a
// single-line field on Windows does: a pasted text ends before its first line break or NUL,
// so that what a field shows, what a screen reader reads of it and what is calculated are
// one text. And a field holds at most kFieldLengthLimit characters: no percentage needs
// more, and a longer run of digits makes some toolkits lay the field out for minutes (Wine's
// EDIT in time growing with the square of its length; a browser's input freezes on ten
// megabytes). A paste that would pass the limit is refused whole, never cut off.

#include <cstddef>
#include <optional>
#include <string_view>

namespace kvintra::form {

// Characters, in UTF-16 code units (what Win32, Qt and the browser count).
inline constexpr std::size_t kFieldLengthLimit = 10'000;

// The part of `pasted` that goes into a field in place of its selection, where `keptLength`
// characters of the field's own text stay; none when the paste is refused.
std::optional<std::u16string_view> PastedPart(std::u16string_view pasted, std::size_t keptLength);

}  // namespace kvintra::form
