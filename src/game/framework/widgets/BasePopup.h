#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Ease.h"

namespace engine {
class CanvasGroup;
}

namespace peelbox {

/// A popup that grows and fades in whenever it is enabled, unless it is hiding, on real time. Its buttons do nothing
/// while it appears or hides. A derived class lists its fields, even if it has none, so that content can set these.
class BasePopup : public engine::Component {
public:
    virtual void Show();
    /// Shrinks and fades out, and then runs `action`, which may capture this popup. The popup stays on the stack.
    virtual void Hide(engine::Action action = {});
    /// Only hides.
    void Close(engine::Action action = {}) { Hide(std::move(action)); }
    /// Hides, closes this very screen, and then runs `onClosed`, which may still use this popup.
    void HideAndClose(engine::Action onClosed = {});

    float ShowDuration() const { return _showDuration; }
    float HideDuration() const { return _hideDuration; }

protected:
    /// Overrides of these two call the base first.
    void OnWake() override;
    void OnEnable() override;

    /// The part that scales: `contentRect`, or else the whole popup.
    engine::Node& Content() const;
    /// Fades the whole popup.
    engine::CanvasGroup& Group() const;

private:
    engine::Handle<engine::Node> _contentRect;
    float _showDuration = 0.25f;
    float _hideDuration = 0.15f;
    engine::Ease _easeShow = engine::Ease::OutBack;
    engine::Ease _easeHide = engine::Ease::InBack;
    /// From `Hide` until its fade ends or the popup shows again.
    bool _isHiding = false;

    ENGINE_FIELDS(BasePopup, Component, _contentRect, _showDuration, _hideDuration, _easeShow, _easeHide)
};

} // namespace peelbox
