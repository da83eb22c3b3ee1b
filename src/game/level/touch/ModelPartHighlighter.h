#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Layer.h"
#include "engine/tween/Tween.h"
#include "game/data/content/MaterialMappings.h"

namespace engine {
class Camera;
}

namespace peelbox {

class CartonBatchRenderer;

/// Holds the level's model: it keeps what is left of it centred and large, lets a long press look through a carton
/// part, and starts a gift's reveal. The parts are the root's children that have a mesh and are no tape.
class ModelPartHighlighter : public engine::Component {
public:
    /// Centres the model, off by `offsetExceptCenter` until the part called `exceptPartName` has fallen.
    void SetNewModel(engine::Node* model, const engine::Vec3& offsetExceptCenter = engine::Vec3(0),
                     std::string exceptPartName = {});
    engine::Node* GetModelRoot() const { return _modelRoot; }

    /// These two follow the fall of a part, in this order.
    void CheckExceptPartDrop(std::string_view partName);
    void RecenterModel();
    bool IsRecentering() const { return _currentRecenterTween.IsActive(); }
    /// Back to where `SetNewModel` put it.
    void ResetModelPosition();

    /// `completedAct` runs when the reveal is over, or at once when the model hides no gift.
    void ShowGiftAnim(int level, const engine::Action& completedAct);
    void HideAllCartonsAndCenter() const;

    /// The long press, in pixels of the screen.
    void OnTouchDown(engine::Vec2 position);
    void OnTouchMove(engine::Vec2 position);
    void OnTouchUp();
    void ForceUnhighlight() { OnTouchUp(); }

    void HighlightPart(engine::Node* part);
    void UnhighlightCurrentPart();
    engine::Node* GetCurrentHighlightedPart() const { return _currentHighlightedPart; }

    /// The lowest layer of the mask; -1 for an empty one.
    static int GetLayerIndexFromMask(engine::LayerMask mask);
    void DebugListAllColliders() const;

private:
    void OnStart() override;
    void OnDestroy() override;

    // ModelPartHighlighter.cpp
    void SetupAllChildren() const;
    engine::Vec3 CalculateActiveLocalBoundsCenter() const;
    float CalculateCircumscribedRadius(const engine::Vec3& localCenter) const;
    engine::Vec3 PositionCenteredOn(const engine::Vec3& localCenter) const;
    void GrowToFill(float radius);
    void KillRecentering() const;

    // ModelPartHighlighterPress.cpp
    engine::Routine DelayedHighlight();
    bool HasExceededDragTolerance() const;
    CartonBatchRenderer* ResolveCartonBatch(const engine::Node& part) const;
    engine::Node* RaycastForPart(engine::Vec2 position) const;
    engine::Asset<engine::Material> FindHighlightMaterial(const engine::Asset<engine::Material>& own) const;

    engine::Handle<engine::Node> _modelRoot;
    /// The main camera unless set.
    engine::Handle<engine::Camera> _raycastCamera;
    /// What a long press can hit; the parts are put on its lowest layer.
    engine::LayerMask _targetLayer;
    std::vector<DefineMaterial> _highlightMaterials;
    /// Seconds of game time.
    float _highlightDelay = 0;
    float _recenterDuration = 0;
    engine::Ease _recenterEase = engine::Ease::OutQuad;
    /// Gives a part without a mesh to hit a box instead.
    bool _useFallbackBoxCollider = false;

    engine::Vec3 _baseModelLocalPosition{0};
    engine::Vec3 _initialLocalPosition{0};
    engine::Vec3 _offsetExceptCenter{0};
    std::string _exceptPartName;
    /// The offset applies, until that part has fallen.
    bool _isExceptCenter = false;
    /// Of the model's parent, when the model was bound.
    float _initialLocalScale = 1;
    float _initialRadius = 0;
    engine::Tween _currentRecenterTween;
    engine::Tween _currentScaleTween;

    bool _isTouchActive = false;
    engine::Vec2 _initialTouchPosition{0};
    engine::Vec2 _currentTouchPosition{0};
    engine::RoutineHandle _delayedHighlight;
    engine::Handle<engine::Node> _currentHighlightedPart;
    std::vector<engine::Asset<engine::Material>> _currentOriginalMaterials;

    ENGINE_FIELDS(ModelPartHighlighter, Component, _modelRoot, _raycastCamera, _targetLayer, _highlightMaterials,
                  _highlightDelay, _recenterDuration, _recenterEase, _useFallbackBoxCollider)
};

} // namespace peelbox
