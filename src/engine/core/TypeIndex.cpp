/*
 * Hands out 0, 1, 2 and so on, one per call.
 */
#include "engine/core/TypeIndex.h"

namespace engine {

std::size_t NextTypeIndex() {
    static std::size_t count = 0;
    return count++;
}

} // namespace engine
