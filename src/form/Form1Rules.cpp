#include "form/Form1Rules.h"

#include "form/Form1Layout.h"

namespace kvintra::form {

FocusTarget AfterEnterInField(std::size_t field) {
    if (field + 1 < kMatches) return {false, field + 1};
    return {true, 0};
}

bool EnterClicksButton(Modifiers held) {
    return !held.shift && !held.control && !held.alt;
}

}  // namespace kvintra::form
