/*
 * Finds a designer name by linear search and turns its index into an id; -1 if absent.
 */
#include "win32/ControlIds.h"

#include "form/Form1Layout.h"

namespace kvintra::win32 {

int ControlId(std::string_view name) {
    const auto& all = form::Controls();
    for (std::size_t i = 0; i < all.size(); ++i) {
        if (all[i].name == name) return kFirstControlId + static_cast<int>(i);
    }
    return -1;
}

}  // namespace kvintra::win32
