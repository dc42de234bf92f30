#pragma once
// The page's own elements beside the window's controls: the window itself, the message box
// and its parts, and the live region. page_window writes each with its id; the module binds
// each, at start, to the name the page's script knows it by (Page.h).

#include <array>
#include <string_view>

#include "form/Form1Layout.h"

namespace kvintra::web {

struct PagePart {
    std::string_view name;  // the script's name for it
    std::string_view id;    // its element's id
};

inline constexpr std::array<PagePart, 6> kPageParts = {{
    {"window", form::kFormName},
    {"message", "Message"},
    {"messageTitle", "MessageTitle"},
    {"messageText", "MessageText"},
    {"messageOk", "MessageOK"},
    {"announcement", "Announcement"},
}};

// The id of the part with this name; a name not in the list does not compile.
consteval std::string_view PageId(std::string_view name) {
    for (const PagePart& part : kPageParts) {
        if (part.name == name) return part.id;
    }
    throw "no such part of the page";
}

}  // namespace kvintra::web
