#pragma once
// The boundary between the page and the module, both ways, in one place.
//
// The page (site/kvintra.js) instantiates the module and hands it the page's events through
// the module's exports (Exports.cpp); the module makes every decision and asks the page for
// what it needs through the imports below (module "page"), which kvintra.js supplies.
//
// - Controls are named by their place in the window's description (form::Controls()); at
//   start the module binds each place to its element's id (bind), and the page's own
//   elements to the names the script uses for them (bind_part, PageParts.h).
// - Texts are UTF-8 in the module's memory, as (pointer, length); a pasted text is UTF-16,
//   as the clipboard gives it. The page puts a text there through the module's malloc and
//   frees it after the call.
// - Events are told in the DOM's own words, which the module alone maps to the controller's:
//   a key by its KeyboardEvent.key ("Enter", "Tab"), a pointer by its PointerEvent
//   .pointerType ("mouse", "pen", "touch"; "" for the keyboard or the program).
// - Exports: kvintra_start(fragment, separator) (the address's fragment without its "#", and
//   the user's decimal separator where the page has read it, else empty); kvintra_key_down(control,
//   key, shift, ctrl, alt), which returns 1 when the page must prevent the key's default action;
//   kvintra_focus_arrived(control, pointer); kvintra_click(control, pointer);
//   kvintra_paste(control, text, kept); kvintra_separator_changed(text);
//   kvintra_message_closed().

#include <cstddef>

#define KVINTRA_PAGE(name) __attribute__((import_module("page"), import_name(#name)))

extern "C" {
// The element of the control with this designer name is control `index`.
KVINTRA_PAGE(bind) void page_bind(int index, const char* name, std::size_t length);
// The element with id `id` is the page's part `name`.
KVINTRA_PAGE(bind_part)
void page_bind_part(const char* name, std::size_t nameLength, const char* id, std::size_t idLength);
// Writes up to `capacity` bytes of the control's text (a field's value or a caption) into
// `buffer`; returns its whole length in bytes.
KVINTRA_PAGE(text) std::size_t page_text(int index, char* buffer, std::size_t capacity);
// A caption's text, or a field's.
KVINTRA_PAGE(set_text) void page_set_text(int index, const char* text, std::size_t length);
KVINTRA_PAGE(show_message)
void page_show_message(const char* title, std::size_t titleLength, const char* text,
                       std::size_t textLength);
KVINTRA_PAGE(focus) void page_focus(int index);
KVINTRA_PAGE(select_all) void page_select_all(int index);
KVINTRA_PAGE(show_focus_cue) void page_show_focus_cue();
// The figures are shown: `text` for the live region; the block from control `top` down to
// control `bottom` into view; `fragment` the address's, in place of the current one (no new
// entry in the history).
KVINTRA_PAGE(results_shown)
void page_results_shown(int top, int bottom, const char* text, std::size_t length,
                        const char* fragment, std::size_t fragmentLength);
KVINTRA_PAGE(insert) void page_insert(int index, const char16_t* text, std::size_t length);
KVINTRA_PAGE(refuse) void page_refuse(int index);
}
