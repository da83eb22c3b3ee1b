#pragma once

#include "engine/tween/Ease.h"
#include "game/framework/Singleton.h"

namespace engine {
class CanvasGroup;
class ClipPlayer;
class Text;
} // namespace engine

namespace peelbox {

class TutGamePlayController;

/// The tutorial goes through these in order.
enum class TutorialStep { FirstTap, SecondTap, ThirdTap, TapsDone, Hold, HoldDone, Swipe, Closing, Finished };

/// Teaches the first level: three taps, a hold and a swipe. Reach it through `TryGetInstance`.
/// Whatever the scene leaves unbound is skipped, but the lessons after the hold are led by the strip's fades.
class TutGamePlayView : public Singleton<TutGamePlayView> {
public:
    static constexpr std::string_view GameplayTutorialPrefKey = "tut_game_play";

    /// Starts from the first tap, unless the player has finished the tutorial before.
    void Init(TutGamePlayController& controller);
    bool IsTutorial() const { return _isTutorial; }
    TutorialStep Index() const { return _index; }

    /// Until the hold lesson is over, only the tape that the hand points at may be tapped.
    bool CheckClickTapeValid(const engine::Node* tape) const;
    /// A free tape was tapped.
    void DoneStep1();
    /// A peel has finished.
    void StartStep2();
    /// The model was turned by these degrees.
    void NotifyRotationGesture(engine::Vec2 screenDelta);

private:
    void OnWake() override;
    void OnUpdate() override;
    void OnLateUpdate() override;

    bool IsAt(TutorialStep step) const { return _isTutorial && _index == step; }
    engine::Routine Step2Process();
    void OnHoldEvent(const std::string& name) const;
    void DoneStep2();
    void StartStep3();
    void DoneStep3();
    engine::Routine FinishTut();

    void HideAll();
    void PlacePointer() const;
    void ShowNotify(TutorialStep lesson, engine::Action onComplete = {});
    void HideNotify(engine::Action onComplete = {});

    engine::Handle<engine::Node> _hand;
    engine::Handle<engine::Node> _hold;
    /// Raises "Hold_Start" and "Hold_End".
    engine::Handle<engine::ClipPlayer> _holdSke;
    engine::Handle<engine::Node> _animRotate;
    /// The strip with the instruction, which slides between two anchored positions as it fades in.
    engine::Handle<engine::CanvasGroup> _notify;
    engine::Handle<engine::Text> _lbNotify;
    engine::Vec2 _startPos{0};
    engine::Vec2 _endPos{0};
    float _moveInDuration = 0;
    float _fadeInDuration = 0;
    float _fadeOutDuration = 0;
    engine::Ease _fadeEase = engine::Ease::OutQuad;

    engine::Handle<TutGamePlayController> _controller;
    engine::Handle<engine::Node> _currentHighlight;
    TutorialStep _index = TutorialStep::FirstTap;
    bool _isTutorial = false;

    ENGINE_FIELDS(TutGamePlayView, Singleton<TutGamePlayView>, _hand, _hold, _holdSke, _animRotate, _notify, _lbNotify,
                  _startPos, _endPos, _moveInDuration, _fadeInDuration, _fadeOutDuration, _fadeEase)
};

} // namespace peelbox
