#include "engine/core/Object.h"

#include "engine/core/Handle.h"

#include <stdexcept>
#include <vector>

namespace engine {
namespace {

struct SlotTable {
    std::vector<std::uint32_t> generations;
    std::vector<std::uint32_t> freeSlots;
};

// Shared by all worlds, so that a handle which outlives its world still reads as empty.
constinit SlotTable table;

} // namespace

bool ObjectKey::Exists() const {
    return generation != 0 && table.generations[slot] == generation;
}

Object::Object() {
    if (table.freeSlots.empty()) {
        _key.slot = static_cast<std::uint32_t>(table.generations.size());
        table.generations.push_back(1);
    } else {
        _key.slot = table.freeSlots.back();
        table.freeSlots.pop_back();
    }
    _key.generation = table.generations[_key.slot];
}

Object::~Object() {
    Expire();
}

void Object::Expire() {
    // A slot whose generations have run out is retired, not wrapped around.
    if (_key.Exists() && ++table.generations[_key.slot] != 0)
        table.freeSlots.push_back(_key.slot);
}

void ThrowEmptyHandle(const char* where) {
    throw std::logic_error(std::string("an empty handle was used: ") + where);
}

} // namespace engine
