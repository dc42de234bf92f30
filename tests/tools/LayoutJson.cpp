// Prints the window's description as JSON, for the checks of the page, which compare each
// element's box with it: [{"name", "kind", "left", "top", "width", "height", "grows",
// "accessibleName", "output"}, …] at the design's 96 dpi, in the tab order; "output" is an
// output label's place in the output order (LR14 … LR0, the sum, the mean), else null.

#include <algorithm>
#include <iostream>

#include <nlohmann/json.hpp>

#include "form/Form1Layout.h"

int main() {
    const auto& outputs = kvintra::form::OutputLabels();
    nlohmann::json all = nlohmann::json::array();
    for (const kvintra::form::Control& c : kvintra::form::Controls()) {
        const auto output = std::find(outputs.begin(), outputs.end(), kvintra::form::IdOf(c.name));
        all.push_back(
            {{"name", c.name},
             {"kind", kvintra::form::KindName(c.kind)},
             {"left", c.rect.left},
             {"top", c.rect.top},
             {"width", c.rect.width},
             {"height", c.rect.height},
             {"grows", c.growsToText},
             {"accessibleName", c.accessibleName},
             {"output", output == outputs.end() ? nlohmann::json(nullptr)
                                                : nlohmann::json(output - outputs.begin())}});
    }
    std::cout << all.dump(1) << '\n';
}
