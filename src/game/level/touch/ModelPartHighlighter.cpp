/*
 * Measures the model's visible meshes in the root's own space, then moves the root and scales its
 * parent so that what remains stays centred and fills the view. `SetNewModel` records the starting
 * position, scale and radius, and every later step is worked out from those rather than from the
 * present state, so repeated recentering does not add up. After a part falls,
 * `CheckExceptPartDrop` has to run before `RecenterModel`, which reads the flag it clears. The two
 * tween handles are shared by recentering, reset and the gift's reveal, each of which ends the
 * running tweens first.
 */
#include "game/level/touch/ModelPartHighlighter.h"

#include "engine/assets/Registration.h"
#include "engine/collision/BoxCollider.h"
#include "engine/collision/MeshCollider.h"
#include "engine/core/Callbacks.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/NodeTweens.h"
#include "game/level/GiftLevelController.h"
#include "game/tape/model/TapeView.h"

#include <algorithm>
#include <bit>

namespace peelbox {

using namespace engine;

ENGINE_COMPONENT(ModelPartHighlighter);

namespace {

/// The fallen part gets clear of the model first.
constexpr float RecenterDelay = 0.75f;
constexpr float MostGrowth = 1.32f;
constexpr float GiftUngrowSeconds = 0.5f;

std::string Text(const Vec3& point) {
    return fmt::format("({:.2f}, {:.2f}, {:.2f})", point.x, point.y, point.z);
}

// Goes by the name alone, in any case: "GiftBox" and "old_gift" both count.
bool IsGift(const Node* child) {
    return ContainsIgnoringCase(child->Name(), "gift");
}

bool HoldsGift(const Node* child) {
    return IsGift(child) && child->ChildCount() > 0;
}

// The controller is looked for on the holder's first child only. Null means either that the child
// holds no gift or that the controller is not there.
GiftLevelController* GiftIn(const Node* child) {
    return HoldsGift(child) ? child->Child(0).Get<GiftLevelController>() : nullptr;
}

void AddBoxColliderFromRenderer(Node& part, const MeshRenderer& renderer) {
    auto& box = part.Add<BoxCollider>();
    box.SetCenter(renderer.LocalBounds().Center());
    box.SetSize(renderer.LocalBounds().Size());
}

/// Calls `visit` with each vertex of the renderer's mesh, in the space of `root`.
template <class Visitor>
void ForEachVertex(const MeshRenderer* renderer, const Node& root, Visitor visit) {
    // Null is let through here, so callers can pass the result of a component lookup unchecked.
    if (!renderer || !renderer->GetMesh())
        return;
    // Going by way of world space makes this hold for a renderer at any depth below the root. The
    // root's own position, turn and scale cancel out, so a measurement taken in the middle of a
    // tween is as good as one taken at rest.
    const Mat4 toRoot = root.WorldToLocal() * renderer->GetNode().LocalToWorld();
    for (const Vec3& position : renderer->GetMesh()->Geometry().positions)
        visit(TransformPoint(toRoot, position));
}

} // namespace

void ModelPartHighlighter::OnStart() {
    // Only for a model that the scene itself holds: one that was bound has been measured already.
    if (_modelRoot && _initialRadius == 0) {
        // The radius stays 0 on this path, and `GrowToFill` then leaves the parent's scale alone.
        _baseModelLocalPosition = _initialLocalPosition = _modelRoot->LocalPosition();
        SetupAllChildren();
    }
}

// The part may outlast this component, so it gets its own materials back.
void ModelPartHighlighter::OnDestroy() {
    UnhighlightCurrentPart();
}

void ModelPartHighlighter::SetNewModel(Node* model, const Vec3& offsetExceptCenter, std::string exceptPartName) {
    // The parent outlives a replay, and would go on growing for the model before.
    KillRecentering();
    _modelRoot = model;
    _offsetExceptCenter = offsetExceptCenter;
    _exceptPartName = std::move(exceptPartName);
    _isExceptCenter = true;
    // With no model, the other methods that need the root check for it and return early.
    if (!model)
        return;
    // Has to be read before the model is moved below, since each later position is reckoned from
    // it.
    _baseModelLocalPosition = model->LocalPosition();
    const Vec3 center = CalculateActiveLocalBoundsCenter();
    _initialLocalPosition = PositionCenteredOn(center);
    model->SetLocalPosition(_initialLocalPosition);
    // Only x is read, so the parent is taken to be scaled evenly.
    if (model->Parent())
        _initialLocalScale = model->Parent()->LocalScale().x;
    SetupAllChildren();
    // Inactive renderers don't count towards the radius, so this follows `SetupAllChildren`, which
    // activates the parts.
    _initialRadius = CalculateCircumscribedRadius(center);
    LogInfo("[ModelPartHighlighter] Initial radius: {}", _initialRadius);
}

// Counts the zero bits below the lowest set one: binary 10100 gives 2. Zero is handled apart,
// because `countr_zero` would return the full bit width, which is no layer.
int ModelPartHighlighter::GetLayerIndexFromMask(LayerMask mask) {
    return mask.bits != 0 ? std::countr_zero(mask.bits) : -1;
}

void ModelPartHighlighter::SetupAllChildren() const {
    const int layer = GetLayerIndexFromMask(_targetLayer);
    // Walks a copy, so that the loop holds even if the list of children changes meanwhile.
    for (Node* part : std::vector(_modelRoot->Children())) {
        const auto* renderer = part->Get<MeshRenderer>();
        if (!renderer || part->Get<TapeView>())
            continue;
        part->SetActive(true);
        // An empty mask gives -1, and the parts then keep the layers they have.
        if (layer >= 0)
            part->SetLayer(static_cast<Layer>(layer));
        // A collider that is already there is kept, so running this twice on a model adds no
        // second one.
        if (part->Get<Collider>())
            continue;
        if (renderer->GetMesh())
            part->Add<MeshCollider>().SetMesh(renderer->GetMesh());
        else if (_useFallbackBoxCollider)
            AddBoxColliderFromRenderer(*part, *renderer);
    }
}

// Takes the middle of an axis-aligned box in the root's space: vertices from -1 to 3 along x give
// 1. Only the meshes of direct children count, and a gift's box besides, which is included even
// when its holder is inactive.
Vec3 ModelPartHighlighter::CalculateActiveLocalBoundsCenter() const {
    Bounds bounds;
    const auto add = [&](const Vec3& vertex) { bounds.Add(vertex); };
    for (const Node* child : _modelRoot->Children()) {
        if (child->IsActiveInScene())
            ForEachVertex(child->Get<MeshRenderer>(), *_modelRoot, add);
        if (const GiftLevelController* gift = GiftIn(child))
            ForEachVertex(gift->Box(), *_modelRoot, add);
    }
    return bounds.IsEmpty() ? _modelRoot->LocalPosition() : bounds.Center();
}

// Measures the farthest vertex from the centre, which stays the same however the player turns the
// model. Unlike the centre, it takes in renderers at every depth. Squares are compared so that one
// root at the end is enough; with nothing to measure the result is 0.
float ModelPartHighlighter::CalculateCircumscribedRadius(const Vec3& localCenter) const {
    float squared = 0;
    _modelRoot->ForEachInChildren<MeshRenderer>(Inactive::Skip, [&](const MeshRenderer& renderer) {
        // A batch repeats what its members show, and may still hold those that have gone.
        if (renderer.Name().starts_with("TapeBatch_") || renderer.Name().starts_with("CartonBatch_"))
            return;
        ForEachVertex(&renderer, *_modelRoot,
                      [&](const Vec3& vertex) { squared = std::max(squared, LengthSquared(vertex - localCenter)); });
    });
    return std::sqrt(squared);
}

Vec3 ModelPartHighlighter::PositionCenteredOn(const Vec3& localCenter) const {
    // A level stands turned on its parent, and the middle of what is left must come to lie where the parent turns.
    const Vec3 center = _modelRoot->LocalRotation() * (_modelRoot->LocalScale() * localCenter);
    // With no turn, a scale of 2, a base at the origin and a centre at x = 1, the root goes to x =
    // -2, and the centre lands back on the origin.
    return _baseModelLocalPosition - center + (_isExceptCenter ? _offsetExceptCenter : Vec3(0));
}

void ModelPartHighlighter::CheckExceptPartDrop(std::string_view partName) {
    // An empty name never matches, so the offset then stays for as long as the model is bound.
    if (!_exceptPartName.empty() && partName == _exceptPartName)
        _isExceptCenter = false;
}

void ModelPartHighlighter::RecenterModel() {
    LogInfo("Oskel RecenterModel");
    if (!_modelRoot) {
        LogWarning("[ModelPartHighlighter] modelRoot is null when recentering.");
        return;
    }
    const Vec3 center = CalculateActiveLocalBoundsCenter();
    const Vec3 position = PositionCenteredOn(center);
    const float radius = CalculateCircumscribedRadius(center);
    // Two tweens on one node would pull against each other when parts fall in quick succession.
    KillRecentering();
    // The callback keeps its own copy of the position, as it runs after this method has returned.
    _currentRecenterTween = TweenLocalPosition(this, *_modelRoot, position, _recenterDuration)
                                .SetEase(_recenterEase)
                                .SetDelay(RecenterDelay)
                                .SetUnscaled()
                                .OnComplete([position] { LogInfo("- New local pos: {}", Text(position)); });
    GrowToFill(radius);
    LogInfo("[ModelPartHighlighter] Recenter info\n- Current center: {}\n- Initial local pos: {}\n"
            "- Current local pos: {}\n- New local pos: {}\n- Initial radius: {}\n- New radius: {}",
            Text(center), Text(_initialLocalPosition), Text(_modelRoot->LocalPosition()), Text(position),
            _initialRadius, radius);
}

void ModelPartHighlighter::GrowToFill(float radius) {
    Node* parent = _modelRoot->Parent();
    if (radius <= 0 || _initialRadius <= 0 || !parent)
        return;
    // The fewer parts are left, the larger the ratio: from a radius of 4 down to 3.2 it is 1.25,
    // which takes a parent scaled at 1 to 1.25. A radius that has not shrunk counts as 1.
    const float factor = std::min(std::max(_initialRadius / radius, 1.0f), _initialLocalScale * MostGrowth);
    _currentScaleTween = TweenScale(this, *parent, _initialLocalScale * factor, _recenterDuration)
                             .SetEase(_recenterEase)
                             .SetDelay(RecenterDelay)
                             .SetUnscaled()
                             .OnComplete([radius] { LogInfo("- New radius: {}", radius); });
}

void ModelPartHighlighter::KillRecentering() const {
    _currentRecenterTween.Kill();
    _currentScaleTween.Kill();
}

void ModelPartHighlighter::ResetModelPosition() {
    if (!_modelRoot)
        return;
    KillRecentering();
    // Starts without the delay and takes half the time, since no falling part has to get clear.
    _currentRecenterTween =
        TweenLocalPosition(this, *_modelRoot, _initialLocalPosition, _recenterDuration / 2).SetEase(_recenterEase);
}

void ModelPartHighlighter::ShowGiftAnim(int level, const Action& completedAct) {
    LogInfo("[ModelPartHighlighter.ShowGiftAnim] level={}, modelRoot={}", level,
            _modelRoot ? _modelRoot->Name() : "null");
    KillRecentering();
    // Each early exit still runs the callback, so a caller waiting for the reveal goes on.
    if (!_modelRoot)
        return CallIfSet(completedAct);

    // The first holder in child order is the one revealed.
    const auto holder = std::ranges::find_if(_modelRoot->Children(), HoldsGift);
    if (holder == _modelRoot->Children().end()) {
        LogWarning("[ModelPartHighlighter.ShowGiftAnim] No gift child found, fallback complete.");
        return CallIfSet(completedAct);
    }
    GiftLevelController* gift = GiftIn(*holder);
    if (!gift) {
        LogWarning("[ModelPartHighlighter.ShowGiftAnim] Gift child found but GiftLevelController missing on first "
                   "child of {}",
                   (*holder)->Name());
        return CallIfSet(completedAct);
    }

    LogInfo("[ModelPartHighlighter.ShowGiftAnim] Found GiftLevelController on child={}", (*holder)->Name());
    gift->ShowGiftLevel(level, completedAct);
    if (Node* parent = _modelRoot->Parent()) {
        // Ends whatever else is scaling the parent before the way back to its first scale begins.
        KillTweens(parent);
        TweenScale(this, *parent, _initialLocalScale, GiftUngrowSeconds).SetEase(Ease::Linear).SetUnscaled();
    }
    HideAllCartonsAndCenter();
}

void ModelPartHighlighter::HideAllCartonsAndCenter() const {
    if (!_modelRoot)
        return;
    for (Node* child : std::vector(_modelRoot->Children())) {
        // Tape and batches go as well as cartons; only children named as gifts stay visible.
        if (!IsGift(child))
            child->SetActive(false);
    }
}

void ModelPartHighlighter::DebugListAllColliders() const {
    if (!_modelRoot) {
        LogInfo("[ModelPartHighlighter] modelRoot is null.");
        return;
    }
    const std::vector<Collider*> colliders = _modelRoot->FindAllInChildren<Collider>(Inactive::Include);
    LogInfo("[ModelPartHighlighter] Total colliders: {}", colliders.size());
    for (const Collider* collider : colliders) {
        const ComponentType* type = ComponentType::Of(*collider);
        LogInfo("[ModelPartHighlighter] {} | {} | layer={} | enabled={}", type ? type->Name() : "Collider",
                collider->Name(), LayerName(collider->GetNode().GetLayer()), BoolText(collider->IsEnabled()));
    }
}

} // namespace peelbox
