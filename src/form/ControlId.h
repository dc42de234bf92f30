#pragma once
// A control of the window, by its place in the description (Controls()). The window's rules
// and every view's calls name controls by it; a designer name ("Edit3", "LMv") is looked up
// only where a toolkit or a test needs one, as an object's name or an element's id.

#include <cstddef>
#include <cstdint>

namespace kvintra::form {

class ControlId {
public:
    constexpr ControlId() = default;  // the first control
    constexpr explicit ControlId(std::size_t index) : index_(static_cast<std::uint8_t>(index)) {}
    constexpr std::size_t Index() const { return index_; }
    friend constexpr bool operator==(ControlId, ControlId) = default;

private:
    std::uint8_t index_ = 0;  // the description has fewer than 256 controls
};

}  // namespace kvintra::form
