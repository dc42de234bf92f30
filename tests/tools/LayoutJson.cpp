// Prints the window's description as JSON, for the checks of the page, which compare each
// element's box with it: [{"name", "kind", "left", "top", "width", "height", "grows",
// "accessibleName"}, …] at the design's 96 dpi.

#include <iostream>
#include <string>
#include <string_view>

#include "form/Form1Layout.h"

namespace {

std::string Quoted(std::string_view text) {
    std::string out = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\') out += '\\';
        if (c == '\n') {
            out += "\\n";
            continue;
        }
        out += c;
    }
    return out + '"';
}

const char* KindName(kvintra::form::Kind kind) {
    switch (kind) {
        case kvintra::form::Kind::Label:
            return "label";
        case kvintra::form::Kind::Edit:
            return "edit";
        case kvintra::form::Kind::Button:
            return "button";
        case kvintra::form::Kind::Memo:
            return "memo";
        case kvintra::form::Kind::Shape:
            break;
    }
    return "shape";
}

}  // namespace

int main() {
    std::cout << "[";
    const char* comma = "";
    for (const kvintra::form::Control& c : kvintra::form::Controls()) {
        std::cout << comma << "\n{\"name\": " << Quoted(c.name) << ", \"kind\": \""
                  << KindName(c.kind) << "\", \"left\": " << c.rect.left
                  << ", \"top\": " << c.rect.top << ", \"width\": " << c.rect.width
                  << ", \"height\": " << c.rect.height
                  << ", \"grows\": " << (c.growsToText ? "true" : "false")
                  << ", \"accessibleName\": " << Quoted(c.accessibleName) << "}";
        comma = ",";
    }
    std::cout << "\n]\n";
}
