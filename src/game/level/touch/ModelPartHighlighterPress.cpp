/*
 * Turns a finger held still into a look through one carton part. A press starts a timed routine,
 * which casts a ray when the wait is over and swaps the materials of the part it hits; lifting the
 * finger or straying too far stops the routine and puts the materials back. The highlighted part
 * and its saved materials are set and cleared together, and at most one part is highlighted at a
 * time.
 */
#include "engine/collision/Queries.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "game/level/touch/CustomTouchController.h"
#include "game/level/touch/ModelPartHighlighter.h"
#include "game/tape/batch/CartonBatchRenderer.h"

namespace peelbox {

using namespace engine;

void ModelPartHighlighter::OnTouchDown(Vec2 position) {
    if (const CustomTouchController* touch = CustomTouchController::TryGetInstance(); touch && touch->IsLockHighLight())
        return;
    _isTouchActive = true;
    _initialTouchPosition = _currentTouchPosition = position;
    // An earlier wait must not run out during the new press and highlight too soon.
    _delayedHighlight.Stop();
    _delayedHighlight = StartRoutine(DelayedHighlight());
}

void ModelPartHighlighter::OnTouchMove(Vec2 position) {
    // Stored before the check, which measures from it; the routine also aims its ray by it.
    _currentTouchPosition = position;
    // Once the finger has strayed, the press is over, and coming back does not revive it. This
    // also ends a highlight already showing.
    if (_isTouchActive && HasExceededDragTolerance())
        OnTouchUp();
}

void ModelPartHighlighter::OnTouchUp() {
    // Harmless when nothing is pressed or highlighted, so `ForceUnhighlight` can call it at any
    // time.
    _isTouchActive = false;
    _delayedHighlight.Stop();
    UnhighlightCurrentPart();
}

bool ModelPartHighlighter::HasExceededDragTolerance() const {
    constexpr float UsualPixels = 12;
    const CustomTouchController* touch = CustomTouchController::TryGetInstance();
    const float tolerance = touch && touch->HandleClickSize() > 0 ? touch->HandleClickSize() : UsualPixels;
    // Straight distance from where the press began, not the length of the path. With a tolerance
    // of 24, a move by (12, 16) is 20 and passes, while (15, 20) is 25 and ends the press.
    return glm::distance(_currentTouchPosition, _initialTouchPosition) > tolerance;
}

Routine ModelPartHighlighter::DelayedHighlight() {
    co_await Seconds(_highlightDelay);
    // The ray may find nothing; `HighlightPart` ignores null.
    HighlightPart(RaycastForPart(_currentTouchPosition));
}

Node* ModelPartHighlighter::RaycastForPart(Vec2 position) const {
    const Camera* camera = _raycastCamera ? _raycastCamera.Get() : Camera::Main();
    if (!camera) {
        LogWarning("[ModelPartHighlighter] Raycast camera is null.");
        return nullptr;
    }
    const std::optional<Hit> hit = CastRay(camera->ScreenPointToRay(position), Unlimited, _targetLayer);
    if (!hit) {
        LogInfo("[ModelPartHighlighter] No hit at screen position ({:.2f}, {:.2f}).", position.x, position.y);
        return nullptr;
    }
    Node& part = hit->collider->GetNode();
    // Renderer and collider are expected on the same node, which is where `SetupAllChildren` puts
    // the collider.
    if (!part.Get<MeshRenderer>()) {
        LogWarning("[ModelPartHighlighter] Hit object has no mesh renderer: {}", part.Name());
        return nullptr;
    }
    LogInfo("[ModelPartHighlighter] Hit part {}, distance={:.3f}", part.Name(), hit->distance);
    return &part;
}

void ModelPartHighlighter::HighlightPart(Node* part) {
    if (!part)
        return;
    if (part == _currentHighlightedPart) {
        LogInfo("[ModelPartHighlighter] Part already highlighted: {}", part->Name());
        return;
    }
    // Comes before the saved materials are overwritten, or the former part could not get its own
    // back.
    UnhighlightCurrentPart();
    auto* renderer = part->Get<MeshRenderer>();
    if (!renderer)
        return;
    // The batch draws its members itself, so a part has to leave it before its own materials can
    // show.
    if (CartonBatchRenderer* batch = ResolveCartonBatch(*part))
        batch->DetachPart(part);
    _currentHighlightedPart = part;
    _currentOriginalMaterials = renderer->Materials();
    // Works on a copy with the same slots in the same order, so each submesh keeps its place.
    std::vector<Asset<Material>> shown = _currentOriginalMaterials;
    for (Asset<Material>& material : shown)
        material = FindHighlightMaterial(material);
    renderer->SetMaterials(std::move(shown));
    LogInfo("[ModelPartHighlighter] Highlighted part {} with {} material(s).", part->Name(),
            _currentOriginalMaterials.size());
}

CartonBatchRenderer* ModelPartHighlighter::ResolveCartonBatch(const Node& part) const {
    // The model's own batch comes first; the search through the parents serves when the root has
    // none or no model is bound.
    auto* batch = _modelRoot ? _modelRoot->Get<CartonBatchRenderer>() : nullptr;
    return batch ? batch : part.FindInParents<CartonBatchRenderer>();
}

/// `own` itself when the table has nothing for it.
Asset<Material> ModelPartHighlighter::FindHighlightMaterial(const Asset<Material>& own) const {
    // The first entry whose name occurs within the material's name wins, so the table's order
    // matters: "Carton" matches "Carton_Brown", but "carton" does not. An empty name would be
    // found in every material, hence the check.
    for (const auto& [name, material] : _highlightMaterials) {
        if (own && material && !name.empty() && own->name.find(name) != std::string::npos) {
            LogInfo("[ModelPartHighlighter] Replace material {} -> {}", own->name, name);
            return material;
        }
    }
    return own;
}

void ModelPartHighlighter::UnhighlightCurrentPart() {
    // Both fields are emptied first, so a second call finds no part and does nothing.
    const Node* part = std::exchange(_currentHighlightedPart, nullptr);
    std::vector<Asset<Material>> own = std::exchange(_currentOriginalMaterials, {});
    if (auto* renderer = part ? part->Get<MeshRenderer>() : nullptr) {
        renderer->SetMaterials(std::move(own));
        // Follows the restoring of the materials, so the part rejoins the batch looking as it did
        // when it left.
        if (CartonBatchRenderer* batch = ResolveCartonBatch(*part))
            batch->ReattachPart(part);
        LogInfo("[ModelPartHighlighter] Restored part materials: {}", part->Name());
    }
}

} // namespace peelbox
