// SPDX-License-Identifier: GPL-3.0-or-later
#include "plot/kepttext.h"

#include <algorithm>

namespace {

// A byte that continues a UTF-8 character, 10xxxxxx.
bool continues(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) == 0x80; }

}  // namespace

void KeptText::assign(std::string_view text)
{
    whole_ = text.size() <= Capacity;
    std::size_t size = std::min(text.size(), Capacity);
    if (!whole_) {
        while (size > 0 && continues(text[size]))
            --size;
    }
    std::copy_n(text.data(), size, bytes_.data());
    size_ = size;
}
