#pragma once
// What the module asks of the page: the few calls kvintra.js supplies when it instantiates
// the module (its imports, module "page"). Controls are named by their place in the window's
// description; texts are UTF-8 in the module's memory, pasted text UTF-16.

#include <cstddef>

#define KVINTRA_PAGE(name) __attribute__((import_module("page"), import_name(#name)))

extern "C" {
// The element of the control with this designer name is control `index`.
KVINTRA_PAGE(bind) void page_bind(int index, const char* name, std::size_t length);
// Writes up to `capacity` bytes of the control's text (a field's value or a caption) into
// `buffer`; returns its whole length in bytes.
KVINTRA_PAGE(text) std::size_t page_text(int index, char* buffer, std::size_t capacity);
KVINTRA_PAGE(set_text) void page_set_text(int index, const char* text, std::size_t length);
KVINTRA_PAGE(show_message)
void page_show_message(const char* title, std::size_t titleLength, const char* text,
                       std::size_t textLength);
KVINTRA_PAGE(focus) void page_focus(int index);
KVINTRA_PAGE(select_all) void page_select_all(int index);
KVINTRA_PAGE(show_focus_cue) void page_show_focus_cue();
// The figures are shown: `text` for the live region; the block from control `top` down to
// control `bottom` into view.
KVINTRA_PAGE(results_shown)
void page_results_shown(int top, int bottom, const char* text, std::size_t length);
KVINTRA_PAGE(insert) void page_insert(int index, const char16_t* text, std::size_t length);
KVINTRA_PAGE(refuse) void page_refuse(int index);
}
