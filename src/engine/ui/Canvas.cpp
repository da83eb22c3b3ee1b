/*
 * Fits an outermost canvas to the screen or to its camera's view, and answers questions of mode,
 * camera and scale from that outermost canvas. Creation, the setters here and a change of parent
 * all lead to PrepareLayout. It either calls Fit, takes back an earlier fit, or leaves a world
 * canvas as it is.
 */
#include "engine/ui/Canvas.h"

#include "engine/assets/Registration.h"
#include "engine/render/Camera.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/input/EventSystem.h"

namespace engine {

ENGINE_COMPONENT(Canvas);

void Canvas::OnCreate() {
    UiElement::OnCreate();
    Service<CanvasSystem>().Add(*this);
    Events();
    PrepareLayout();
}

const Canvas& Canvas::RootCanvas() const {
    const Node* parent = GetNode().Parent();
    // The search starts at the parent, so a canvas cannot find itself and the recursion ends at
    // the top.
    const Canvas* outer = parent ? parent->FindInParents<Canvas>() : nullptr;
    return outer ? outer->RootCanvas() : *this;
}

CanvasMode Canvas::Mode() const {
    return RootCanvas()._mode;
}

void Canvas::SetMode(CanvasMode mode) {
    _mode = mode;
    PrepareLayout();
}

void Canvas::SetWorldCamera(Camera* camera) {
    _camera = camera;
    PrepareLayout();
}

void Canvas::SetReferenceResolution(Vec2 resolution) {
    _referenceResolution = resolution;
    PrepareLayout();
}

Camera* Canvas::ViewCamera() const {
    const Canvas& root = RootCanvas();
    if (root._mode == CanvasMode::Overlay)
        return nullptr;
    // A camera canvas returns its own camera even when that is null, which is what turns it into
    // an overlay.
    return root._camera || root._mode == CanvasMode::Camera ? root._camera.Get() : Camera::Main();
}

bool Canvas::IsOverlay() const {
    return Mode() != CanvasMode::World && !ViewCamera();
}

float Canvas::ScaleFactor() const {
    const Canvas& root = RootCanvas();
    if (root._mode == CanvasMode::World)
        return 1;
    const Vec2 ratio = ScreenSize() / glm::max(root._referenceResolution, Vec2(1));
    // Blends the two ratios by powers: with ratios 2 and 1.5, a match of 0.5 gives 2 * sqrt(0.75),
    // about 1.73, and no match gives 1.5.
    return root._match ? ratio.x * std::pow(ratio.y / ratio.x, *root._match) : std::min(ratio.x, ratio.y);
}

Vec2 Canvas::WorldToScreen(const Vec3& world) const {
    const Camera* camera = ViewCamera();
    return camera ? camera->WorldToScreenPoint(world) : world;
}

Ray Canvas::ScreenRay(Vec2 screenPoint) const {
    const Camera* camera = ViewCamera();
    return camera ? camera->ScreenPointToRay(screenPoint) : Ray{Vec3(screenPoint, 0)};
}

void Canvas::PrepareLayout() {
    if (&RootCanvas() != this) {
        // Clearing the flag makes this happen once, so a scale or rect that the nested canvas is
        // given later survives.
        if (std::exchange(_fitted, false)) {
            GetNode().SetLocalScale(1);
            GetRect().Fill();
        }
    } else if (IsOverlay()) {
        Fit(Vec3(ScreenSize() * 0.5f, 0), Quat(), ScaleFactor());
    } else if (_mode == CanvasMode::Camera) {
        // Not null here: without a camera, IsOverlay would have taken the branch above.
        const Node& eye = _camera->GetNode();
        Fit(eye.Position() + eye.TransformDirection(Forward) * _planeDistance, eye.Rotation(),
            _camera->ViewSizeAt(_planeDistance).y / ScreenSize().y * ScaleFactor());
    }
}

void Canvas::Fit(const Vec3& center, const Quat& rotation, float worldUnitsPerUnit) {
    _fitted = true;
    RectTransform& rect = GetRect();
    rect.SetAnchor(Vec2(0.5f));
    rect.SetSize(ScreenSize() / ScaleFactor());

    Node& node = GetNode();
    const Vec3 parentScale = node.Parent() ? node.Parent()->WorldScale() : Vec3(1);
    // The parent's scale is divided out because it applies again on top; the lower bound avoids
    // dividing by zero.
    node.SetLocalScale(worldUnitsPerUnit / glm::max(parentScale, Vec3(1e-6f)));
    node.SetRotation(rotation);
    // Comes last because the centre depends on the size set above.
    node.SetPosition(center - rotation * Vec3(rect.LocalRect().Center() * worldUnitsPerUnit, 0));
}

} // namespace engine
