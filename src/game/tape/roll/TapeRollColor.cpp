/*
 * Dresses a roll in its tape's colour and reports its finished peel to the manager given through
 * SetOwner, which has to come first: without an owner the report ends in a warning.
 */
#include "game/tape/roll/TapeRollColor.h"

#include "engine/assets/Registration.h"
#include "engine/core/Lists.h"
#include "engine/core/Log.h"
#include "engine/render/MeshRenderer.h"
#include "game/tape/TapeManager.h"

namespace peelbox {

ENGINE_COMPONENT(TapeRollColor);

void TapeRollColor::ApplyRollVisuals(TapeView& tape, engine::MeshRenderer* renderer) {
    _tape = &tape;
    _colorID = tape.ColorId();
    // Colour values start at 1 and the list at 0, so value 3 picks entry 2; a value with no entry
    // leaves the material as it was.
    if (const int index = static_cast<int>(_colorID) - 1; renderer && engine::IsValidIndex(_marColors, index))
        renderer->SetMaterial(_marColors[index]);
}

void TapeRollColor::SetOwner(TapeManager* owner) {
    _ownerManager = owner;
}

void TapeRollColor::NotifyPeelComplete() {
    if (!_ownerManager) {
        engine::LogWarning("'{}'. Roll orphaned!", Name());
        return;
    }
    engine::Node& node = GetNode();
    _ownerManager->OnRollSuccessFromRoll(node.Parent() ? node.Parent() : &node);
}

engine::MeshRenderer* GetRollRenderer(const engine::Node& roll) {
    engine::MeshRenderer* first = roll.ChildCount() > 0 ? roll.Child(0).Get<engine::MeshRenderer>() : nullptr;
    return first ? first : roll.FindInChildren<engine::MeshRenderer>(engine::Inactive::Include);
}

} // namespace peelbox
