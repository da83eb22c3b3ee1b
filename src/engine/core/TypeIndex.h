#pragma once

#include <cstddef>

namespace engine {

std::size_t NextTypeIndex();

/// A small number that stands for `T` in lookup tables. It depends on the order of first use: never sort by it.
template <class T>
std::size_t TypeIndex() {
    static const std::size_t index = NextTypeIndex();
    return index;
}

} // namespace engine
