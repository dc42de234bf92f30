// Prints the window's description as JSON, for the checks of the page, which compare each
// element's box with it: [{"name", "kind", "left", "top", "width", "height", "grows",
// "accessibleName"}, …] at the design's 96 dpi.

#include <iostream>

#include <nlohmann/json.hpp>

#include "form/Form1Layout.h"

namespace {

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
    nlohmann::json all = nlohmann::json::array();
    for (const kvintra::form::Control& c : kvintra::form::Controls()) {
        all.push_back({{"name", c.name},
                       {"kind", KindName(c.kind)},
                       {"left", c.rect.left},
                       {"top", c.rect.top},
                       {"width", c.rect.width},
                       {"height", c.rect.height},
                       {"grows", c.growsToText},
                       {"accessibleName", c.accessibleName}});
    }
    std::cout << all.dump(1) << '\n';
}
