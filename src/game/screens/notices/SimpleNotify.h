#pragma once

#include "engine/tween/Ease.h"
#include "game/framework/Singleton.h"

namespace engine {
class CanvasGroup;
class RectTransform;
class Text;
class Tween;
} // namespace engine

namespace peelbox {

struct EvPopupShown;

/// The toast: one line that slides in, stays a while and fades. A scene places the template "Prefabs/Toast".
class SimpleNotify : public Singleton<SimpleNotify> {
public:
    /// While a toast shows, only its text and its stay start anew.
    void Notify(std::string_view text);
    /// Stays until it is hidden.
    void NotifyInTutorial(std::string_view text);
    void NotifyCoin() { Notify("金币"); }
    void HideNotify(bool isImmediately = false);
    /// Fades out whether or not a toast counts as showing.
    void HideNotifyInTutorial(bool isImmediately = false);

    bool IsShowing() const { return _isShowing; }

private:
    void OnWake() override;
    void OnPopupShown(const EvPopupShown& event);
    /// Answers the fade.
    engine::Tween Appear(engine::CanvasGroup& group, float slideSeconds);
    void RestartStay();
    engine::CanvasGroup* FadeGroup() const;

    /// Its first child carries the group that fades.
    engine::Handle<engine::RectTransform> _notifyRect;
    engine::Handle<engine::Text> _notifyTxt;
    engine::Vec2 _startPos;
    engine::Vec2 _endPos;
    float _fadeInDuration = 0.25f;
    float _fadeOutDuration = 0.25f;
    float _existDuration = 1.5f;
    engine::Ease _fadeEase = engine::Ease::OutQuad;

    bool _isShowing = false;
    engine::RoutineHandle _existRoutine;

    ENGINE_FIELDS(SimpleNotify, Component, _notifyRect, _notifyTxt, _startPos, _endPos, _fadeInDuration,
                  _fadeOutDuration, _existDuration, _fadeEase)
};

/// Shows `text` on the scene's toast, if it has one.
void ShowToast(std::string_view text);

} // namespace peelbox
