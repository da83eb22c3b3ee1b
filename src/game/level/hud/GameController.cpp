/*
 * Runs the HUD of a level, from the slide-in to the slide-out. Init parks the panels, raises the
 * mask and fills in the labels, the danger banner and the thumbnails; LoadScene sees to it that
 * this has happened before its callback runs. Events on the bus drive the rest: the start event
 * slides the panels in and leads, by way of the banner and the booster introduction, to the
 * Playing state, the end event slides them out, and a replay runs Init again. The slides under way
 * are kept in one list, so that a new movement can first stop the old one.
 */
#include "game/level/hud/GameController.h"

#include "engine/assets/Registration.h"
#include "engine/core/Lists.h"
#include "engine/ui/UiTweens.h"
#include "engine/ui/input/Slider.h"
#include "engine/ui/text/Text.h"
#include "game/data/DataManager.h"
#include "game/data/profile/UserLevelInfo.h"
#include "game/framework/Core.h"
#include "game/framework/DelayedCalls.h"
#include "game/framework/Events.h"
#include "game/framework/widgets/UIButton.h"
#include "game/level/GameStateManager.h"
#include "game/level/LevelMusic.h"
#include "game/level/Showing.h"
#include "game/level/camera/CameraOrthographicController.h"
#include "game/level/hud/DangerBanner.h"
#include "game/level/hud/LevelThumbnailItemUi.h"
#include "game/screens/boosters/IntroduceBoosterManager.h"
#include "game/screens/counters/UIResource.h"
#include "game/services/ads/MediationManager.h"
#include "game/services/analytics/DataBucket.h"
#include "game/services/remote/QMData.h"

#include <fmt/core.h>

namespace peelbox {

using namespace engine;

ENGINE_COMPONENT(GameController);

namespace {

constexpr Vec2 Resting{0, 0};
// Parked places are offsets of 400 from the resting place, each toward the panel's own side.
constexpr Vec2 ParkedTop{0, 400};
constexpr Vec2 ParkedBottom{0, -400};
constexpr Vec2 ParkedLeft{-400, 0};
constexpr Vec2 ParkedRight{400, 0};
constexpr float DefaultZoom = 0.5f;
constexpr float SecondsBeforeBanner = 2;

int ShownLevel() {
    return UserLevelInfo::Instance().Level();
}

/// The tutorial has the side panels alone.
bool IsFirstLevel() {
    return ShownLevel() <= 1;
}

/// The boosters stay out of sight until the first of them is near.
Vec2 BottomPlaceInPlay() {
    constexpr int FirstLevelWithBoosters = 3;
    return ShownLevel() >= FirstLevelWithBoosters ? Resting : ParkedBottom;
}

void Park(RectTransform* panel, Vec2 position) {
    if (panel)
        panel->SetAnchoredPosition(position);
}

void DelayLoadAds() {
    if (MediationManager* adverts = MediationManager::Instance()) {
        adverts->InitBanner();
        adverts->ShowBanner(true);
    }
}

} // namespace

void GameController::LoadScene(Action onLoaded) {
    Core::Load<GameController>(NAME, [onLoaded = std::move(onLoaded)](GameController* hud) {
        // The callback runs even when the scene has no HUD; when there is one, it is initialized
        // first.
        if (hud)
            hud->EnsureInitialized();
        if (onLoaded)
            onLoaded();
    });
}

void GameController::OnWake() {
    BindClick(_btnResetCamera, this, &GameController::OnClickBtnResetCamera);
    Bus().Subscribe<EvAnimStartGameUi>(this, [this](const auto&) { RunStartAnimation(); });
    Bus().Subscribe<EvAnimEndGameUi>(this, [this](const auto&) { RunEndAnimation(); });
    // Init is called directly here, since EnsureInitialized would do nothing once the flag is set.
    Bus().Subscribe<EvReplayGame>(this, [this](const auto&) { Init(); });
    Bus().Subscribe<EvUpdateNumberCompletedTapes>(
        this, [this](const auto& count) { UpdateNumberTapeRemains(count.value, count.maxValue); });
    Bus().Subscribe(this, &GameController::SetGameplayUiLocked);
    Bus().Subscribe(this, &GameController::SetGameplayUiLockedForIntroBooster);
    Bus().Subscribe(this, &GameController::OnEvUpdateLevelProgression);
    SetShown(_levelProgressTxt, false);
}

void GameController::OnEnable() {
    DelayCall(this, SecondsBeforeBanner, DelayLoadAds);
    KeepMusicPlaying(&MusicManagerOld::Instance());
}

void GameController::OnDisable() {
    if (MediationManager* adverts = MediationManager::Instance())
        adverts->HideBanner();
}

void GameController::SetCoinAddShown(bool shown) {
    if (_coinUi)
        _coinUi->SetIsAdd(shown);
}

void GameController::Init() {
    _hasInitialized = true;
    InitStartAnimation();
    InitDanger();
    InitObjectItems();
    // All three labels get the text; InitDanger has already chosen which one's parent is shown.
    for (Text* label : {_levelTxt, _levelHardTxt, _levelSuperHardTxt}) {
        if (label)
            label->SetText(fmt::format("Level {}", ShownLevel()));
    }
    if (_zoomSlider)
        _zoomSlider->SetValue(DefaultZoom);
}

void GameController::EnsureInitialized() {
    if (!_hasInitialized)
        Init();
}

void GameController::InitStartAnimation() {
    // A slide still running would carry its panel away from the parked place set below.
    StopSliding();
    Park(_topRect, ParkedTop);
    Park(_bottomRect, ParkedBottom);
    Park(_leftRect, ParkedLeft);
    Park(_rightRect, ParkedRight);
    SetShown(_btnResetCamera, !IsFirstLevel());
    SetShown(_zoomSlider, !IsFirstLevel());
    SetShown(_mask, true);
}

void GameController::InitDanger() {
    DataManager* data = DataManager::TryGetInstance();
    // The difficulty is looked up by RealLevel, while the labels show Level. Without a data
    // manager the value is 0.
    const auto difficulty =
        static_cast<LoopDifficulty>(data ? data->GetLevelDifficulty(UserLevelInfo::Instance().RealLevel()) : 0);
    SetShown(ParentOf(_levelTxt), difficulty == LoopDifficulty::Normal);
    SetShown(ParentOf(_levelHardTxt), difficulty == LoopDifficulty::Hard);
    SetShown(ParentOf(_levelSuperHardTxt), difficulty == LoopDifficulty::SuperHard);
    if (_danger)
        _danger->InitDanger(difficulty);
}

void GameController::InitObjectItems() {
    if (_objectItems.empty())
        return;
    const std::string swap = QMData::GetStringData("swap_level").value_or("");
    const DataManager* data = DataManager::TryGetInstance();
    // With 5 thumbnails, level 10 and a last level of 100, the row begins at 8 and runs to 12.
    // Without a data manager the last level counts as 0, which lifts the upper limit on the row.
    int level = FirstThumbnailLevel(ShownLevel(), Count(_objectItems), data ? data->MaxLevel() : 0);
    for (LevelThumbnailItemUi* thumbnail : _objectItems) {
        if (thumbnail)
            thumbnail->Init(level, swap);
        // An empty slot still uses up its number, so the thumbnails after it keep their levels.
        ++level;
    }
}

void GameController::RunStartAnimation() {
    constexpr Ease In = Ease::OutBack;
    StopSliding();
    // The top and bottom panels stay parked on the first level. The banner and the booster
    // introduction are skipped with them, and the arrival of the left panel begins play directly.
    if (IsFirstLevel()) {
        Slide(_leftRect, Resting, 0, In).OnComplete([this] { BeginGameplayAfterStartAnimation(); });
        Slide(_rightRect, Resting, 0, In);
        return;
    }
    Slide(_topRect, Resting, 0, In).OnComplete([this] { HandleStartAnimationTopComplete(); });
    Slide(_leftRect, Resting, 1, In);
    Slide(_rightRect, Resting, 1, In);
    // On level 2 this panel slides from its parked place to the same place, yet its completion
    // still lowers the mask. That can happen while the banner is showing, as the two run side by
    // side.
    Slide(_bottomRect, BottomPlaceInPlay(), 2, In).OnComplete([this] { HideStartMask(); });
}

void GameController::HandleStartAnimationTopComplete() {
    if (_danger)
        _danger->ShowDanger(Guarded([this] { HandleStartAnimationAfterDanger(); }));
    else
        HandleStartAnimationAfterDanger();
}

void GameController::HandleStartAnimationAfterDanger() {
    // The introduction waits for the banner, and play waits for the introduction; a missing one is
    // passed over so that the chain still reaches its end.
    if (IntroduceBoosterManager* introductions = IntroduceBoosterManager::TryGetInstance())
        introductions->CheckIntroduce(Guarded([this] { BeginGameplayAfterStartAnimation(); }));
    else
        BeginGameplayAfterStartAnimation();
}

void GameController::BeginGameplayAfterStartAnimation() {
    // Without a state manager only the mask is lowered.
    GameStateManager* states = GameStateManager::TryGetInstance();
    // A booster can start play under the banner, and the level may be decided before the banner has gone.
    if (states && !states->CheckIsInPlayingState())
        return;
    HideStartMask();
    if (states)
        states->ChangeState(GameStateEnum::Playing);
}

void GameController::HideStartMask() {
    SetShown(_mask, false);
}

void GameController::RunEndAnimation() {
    constexpr Ease Out = Ease::InBack;
    StopSliding();
    // The panels leave in the reverse of their order of arrival: bottom, sides, top. On the first
    // level the bottom is parked already, so the sides need not wait for it.
    const int sidesTurn = IsFirstLevel() ? 0 : 1;
    Slide(_bottomRect, ParkedBottom, 0, Out);
    Slide(_leftRect, ParkedLeft, sidesTurn, Out);
    Slide(_rightRect, ParkedRight, sidesTurn, Out);
    Slide(_topRect, ParkedTop, 2, Out);
}

void GameController::StopSliding() {
    // The list is emptied before the first kill, so `_slides` holds no old tween by the time new
    // ones are added.
    for (const Tween& slide : std::exchange(_slides, {}))
        slide.Kill();
}

Tween GameController::Slide(RectTransform* panel, Vec2 to, int turn, Ease ease) {
    if (!panel)
        return {};
    // With a first delay of 0.2 and 0.1 for each move, turn 2 starts after 0.4 seconds.
    const float delay = _delayFirstDuration + static_cast<float>(turn) * _delayEachMoveDuration;
    // One handle stays in the list for StopSliding; the caller gets a copy, to which it can add a
    // completion.
    return _slides.emplace_back(TweenAnchoredPosition(this, *panel, to, _moveDuration).SetDelay(delay).SetEase(ease));
}

void GameController::UpdateNumberTapeRemains(int value, int maxValue) {
    if (_numberTapeTxt)
        _numberTapeTxt->SetText(fmt::format("{}/{}", value, maxValue));
}

void GameController::OnClickBtnResetCamera() {
    if (auto* zoom = FindInScene<CameraOrthographicController>(Inactive::Include))
        zoom->ResetToDefault();
}

void GameController::SetGameplayUiLocked(const EvLockGamePlayUi& event) {
    // This is the same mask that covers the slide-in, so an unlock sent during the start lowers it
    // early.
    SetShown(_mask, event.isLock);
}

void GameController::SetGameplayUiLockedForIntroBooster(const EvLockGamePlayUiForIntroBooster& event) {
    SetShown(_maskForIntroBooster, event.isLock);
    if (_btnCloseBanner)
        _btnCloseBanner->SetEnabled(!event.isLock);
}

void GameController::OnEvUpdateLevelProgression(const EvUpdateLevelProgression& event) {
    // Index 0 is not reported.
    if (event.currentTapePercentageIndex > 0)
        DataBucket::Instance().Progression();
}

} // namespace peelbox
