// Prints the window's description as JSON, for the checks of the page, which compare each
// element's box with it: [{"name", "kind", "left", "top", "width", "height", "grows",
// "accessibleName"}, …] at the design's 96 dpi.

#include <iostream>

#include <nlohmann/json.hpp>

#include "form/Form1Layout.h"

int main() {
    nlohmann::json all = nlohmann::json::array();
    for (const kvintra::form::Control& c : kvintra::form::Controls()) {
        all.push_back({{"name", c.name},
                       {"kind", kvintra::form::KindName(c.kind)},
                       {"left", c.rect.left},
                       {"top", c.rect.top},
                       {"width", c.rect.width},
                       {"height", c.rect.height},
                       {"grows", c.growsToText},
                       {"accessibleName", c.accessibleName}});
    }
    std::cout << all.dump(1) << '\n';
}
