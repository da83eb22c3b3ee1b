#pragma once

#include "engine/core/Color.h"
#include "game/data/ID.h"
#include "game/framework/Singleton.h"

namespace engine {
class Camera;
class ClipPlayer;
class Graphic;
class RectTransform;
} // namespace engine

namespace peelbox {

struct AdBannerEvent;

/// Introduces each booster at the start of the level that unlocks it: a popup gives it away, and then the screen
/// darkens around its button until the player has used one. Whatever the scene leaves unbound is skipped.
class IntroduceBoosterManager : public Singleton<IntroduceBoosterManager> {
public:
    /// Runs `actionOnLast` when the introduction is over, or at once when this level has none.
    void CheckIntroduce(engine::Action actionOnLast);
    /// Ends the introduction, if one is under way.
    void HideTutorialInBooster();
    /// From the scene's start until its introduction, if it has one, is over.
    bool IsInTutorial() const { return _isInTutorial; }

private:
    void OnWake() override;
    void OnStart() override;
    void OnLateUpdate() override;

    void OpenIntroducePopup();
    void HandleIntroducePopupClosed();
    void ShowTutClickBooster();
    void OnAdsBanner(const AdBannerEvent& event);
    void PrepareBoosterTutorialTarget() const;
    void UpdateBoosterTutorialTargetPosition() const;
    void PlayBoosterTutorialFocus();
    void ShowBoosterTutorialHand();
    void ShowQueueSpotlight() const;
    const engine::RectTransform* GetBannerAwareBoosterRect(ID booster) const;

    /// Where two share a level, only the first is introduced.
    std::vector<ID> _listBooster;
    /// Holds the mask, the spotlights and the hand; it is scaled by the screen's height.
    engine::Handle<engine::Node> _overlay;
    engine::Handle<engine::Graphic> _darkZone;
    /// The spotlights on the button and, for the broom, on the queue.
    engine::Handle<engine::Node> _whiteZone;
    engine::Handle<engine::Node> _whiteQueueZone;
    engine::Handle<engine::Node> _queueTf;
    engine::Handle<engine::Camera> _queueCamera;
    /// Moved by its parent.
    engine::Handle<engine::ClipPlayer> _handAnim;

    engine::Handle<engine::RectTransform> _boosterHammerRect;
    engine::Handle<engine::RectTransform> _boosterScissorRect;
    engine::Handle<engine::RectTransform> _boosterBroomRect;
    /// Where the buttons stand while a banner shows, if that is elsewhere.
    engine::Handle<engine::RectTransform> _boosterHammerFakeRect;
    engine::Handle<engine::RectTransform> _boosterScissorFakeRect;
    engine::Handle<engine::RectTransform> _boosterBroomFakeRect;

    engine::Color _clearColor;
    engine::Color _maskColor;
    float _fadeDuration = 0;
    float _zoomDuration = 0;

    ID _curBooster = ID::Hammer;
    engine::Action _actionOnIntroCompleted;
    bool _isInTutorial = false;
    bool _isBannerShowing = false;

    ENGINE_FIELDS(IntroduceBoosterManager, Singleton<IntroduceBoosterManager>, _listBooster, _overlay, _darkZone,
                  _whiteZone, _whiteQueueZone, _queueTf, _queueCamera, _handAnim, _boosterHammerRect,
                  _boosterScissorRect, _boosterBroomRect, _boosterHammerFakeRect, _boosterScissorFakeRect,
                  _boosterBroomFakeRect, _clearColor, _maskColor, _fadeDuration, _zoomDuration)
};

} // namespace peelbox
