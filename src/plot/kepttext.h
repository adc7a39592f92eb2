// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

// A copy of a box's text kept in place, so that keeping it never allocates.
// A text longer than Capacity bytes keeps its first Capacity bytes or fewer,
// cut before a UTF-8 character that would not fit, and is not whole.
class KeptText {
public:
    // Room for the longest number exact arithmetic reads, with its sign,
    // point, exponent and blanks.
    static constexpr std::size_t Capacity = 320;

    void assign(std::string_view text);

    std::string_view view() const { return {bytes_.data(), size_}; }
    bool whole() const { return whole_; }

private:
    std::array<char, Capacity> bytes_{};
    std::size_t size_ = 0;
    bool whole_ = true;
};
