// Prints the seventeen texts the window should show for a coupon, one per line in output
// order (14 … 0 correct, the sum, the mean line). The end-to-end test compares them with
// what it reads from the running program.
//   expected_figures SEPARATOR P1 … P14

#include <cstddef>
#include <iostream>
#include <string>
#include <variant>

#include "calc/RunCalculation.h"

int main(int argc, char* argv[]) {
    if (argc != 2 + static_cast<int>(kvintra::kMatchCount)) {
        std::cerr << "usage: expected_figures SEPARATOR P1 … P14\n";
        return 2;
    }
    kvintra::FieldTexts texts;
    for (std::size_t i = 0; i < kvintra::kMatchCount; ++i) texts[i] = argv[i + 2];
    const auto outcome = kvintra::RunCalculation(texts, argv[1]);
    const auto* shown = std::get_if<kvintra::ResultTexts>(&outcome);
    if (!shown) {
        std::cerr << std::get<kvintra::Rejection>(outcome).message << '\n';
        return 1;
    }
    for (const std::string& text : *shown) std::cout << text << '\n';
    return 0;
}
