#pragma once

#include "engine/ui/UiElement.h"

namespace engine {

class Camera;

enum class CanvasMode {
    /// Over everything. Its world space is the virtual screen.
    Overlay,
    /// Fills its camera's view and is drawn by that camera; without a camera it is an overlay.
    Camera,
    /// Lies in the scene like any object, with the size and pose that it is given.
    World,
};
ENGINE_ENUM(CanvasMode, Overlay, Camera, World)

/// Draws the graphics below its node in tree order, and lets fingers hit them. A canvas inside another only adds a
/// sorting order of its own: mode, camera and scale are the outermost one's.
class Canvas : public UiElement {
public:
    CanvasMode Mode() const;
    void SetMode(CanvasMode mode);
    /// The camera that was set.
    Camera* WorldCamera() const { return _camera; }
    void SetWorldCamera(Camera* camera);
    /// The camera that it is seen through: none for an overlay, the main one for a world canvas that names none.
    Camera* ViewCamera() const;
    /// Higher is drawn later and hit first. Overlays lie above all other canvases.
    int SortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }

    Vec2 ReferenceResolution() const { return _referenceResolution; }
    void SetReferenceResolution(Vec2 resolution);
    /// 0 scales by the screen's width and 1 by its height; without one, the whole reference resolution always fits.
    std::optional<float> Match() const { return _match; }
    /// Virtual pixels to a unit; 1 for a world canvas.
    float ScaleFactor() const;

    /// The outermost canvas, which may be this one.
    const Canvas& RootCanvas() const;
    /// It is drawn after all cameras: an overlay, or a camera canvas that has none.
    bool IsOverlay() const;
    Vec2 WorldToScreen(const Vec3& world) const;
    /// The line of sight through a point of the screen.
    Ray ScreenRay(Vec2 screenPoint) const;

    /// Fits the screen or the camera's view.
    void PrepareLayout() override;

protected:
    void OnCreate() override;

private:
    void OnParentChanged() override { PrepareLayout(); }

    void Fit(const Vec3& center, const Quat& rotation, float worldUnitsPerUnit);

    CanvasMode _mode = CanvasMode::Overlay;
    Handle<Camera> _camera;
    /// How far in front of its camera a camera canvas lies.
    float _planeDistance = 10;
    int _sortingOrder = 0;
    Vec2 _referenceResolution{1080, 1920};
    std::optional<float> _match;
    /// Its pose is that of a screen, which it gives up when it is put into another canvas.
    bool _fitted = false;

    ENGINE_FIELDS(Canvas, UiElement, _mode, _camera, _planeDistance, _sortingOrder, _referenceResolution, _match)
};

} // namespace engine
