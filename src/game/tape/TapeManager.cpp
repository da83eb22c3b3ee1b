#include "game/tape/TapeManager.h"

#include "engine/assets/Registration.h"
#include "engine/core/Lists.h"
#include "engine/render/Camera.h"
#include "game/tape/model/ObjectCartonView.h"

#include <algorithm>

namespace peelbox {

using namespace engine;

ENGINE_COMPONENT(TapeManager);

void TapeManager::RegisterObjectOverlaps(const ObjectCartonView& view) {
    if (view.OverlappingObjects().empty())
        return;
    Node* part = &view.GetNode();
    auto entry = std::ranges::find_if(_objectOverlapMap, [&](const Overlaps& known) { return known.part == part; });
    if (entry == _objectOverlapMap.end())
        entry = _objectOverlapMap.insert(entry, {part, {}});
    for (Node* above : view.OverlappingObjects()) {
        if (above && !Contains(entry->above, above))
            entry->above.emplace_back(above);
    }
}

} // namespace peelbox
