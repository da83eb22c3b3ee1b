/*
 * Runs one booster button: its lock, its count, and the controls for buying and using. `UpdateUi`
 * refreshes the content, and `UpdateUiAddState` works out which controls show from the level lock,
 * the count and two locks that arrive as events. A press passes the level a callback, and it is
 * this callback that spends and reports the booster and ends an introduction. The tutorial's lock
 * works apart from the others, by shutting off touches for the whole canvas group.
 */
#include "game/screens/boosters/UIBooster.h"

#include "engine/assets/Registration.h"
#include "engine/core/Log.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/layout/RectTransform.h"
#include "engine/ui/text/Font.h"
#include "engine/ui/text/Text.h"
#include "game/data/DataManager.h"
#include "game/data/profile/UserInfo.h"
#include "game/data/profile/UserLevelInfo.h"
#include "game/data/sheets/Rows.h"
#include "game/framework/Events.h"
#include "game/framework/widgets/UIButton.h"
#include "game/level/GameManager.h"
#include "game/level/GameStateManager.h"
#include "game/screens/ScreenHelpers.h"
#include "game/screens/boosters/IntroduceBoosterManager.h"
#include "game/screens/counters/UIAttractor.h"
#include "game/screens/notices/SimpleNotify.h"
#include "game/services/analytics/DataBucket.h"
#include "game/trays/ColorTraySystem.h"
#include "game/trays/boosters/BoosterUse.h"
#include "game/trays/boosters/BuyBoosterController.h"

namespace peelbox {
namespace {

constexpr std::string_view CountFont = "QGSans";

/// A new node just before `original`, with its rectangle and pose.
engine::Node& MakeTwin(engine::Node& original, std::string name) {
    engine::Node& twin = engine::CreateNode(std::move(name), original.Parent());
    twin.SetSiblingIndex(original.SiblingIndex());
    // Copied while the original still has its own state, since `EnsureRuntimeNumText` switches the
    // original off afterwards.
    twin.SetActive(original.IsActive());
    twin.SetLocalRotation(original.LocalRotation());
    twin.SetLocalScale(original.LocalScale());

    const engine::RectTransform& from = engine::RectOf(original);
    engine::RectTransform& to = engine::RectOf(twin);
    to.SetAnchors(from.GetAnchors());
    to.SetPivot(from.Pivot());
    to.SetOffsets(from.OffsetMin(), from.OffsetMax());
    return twin;
}

bool IsEffectPlaying() {
    GameManager* level = GameManager::TryGetInstance();
    const ColorTraySystem* trays = level ? level->GetColorTraySystem() : nullptr;
    return trays && trays->IsPlayingBoosterAnim();
}

} // namespace

ENGINE_COMPONENT(UIBooster);

void UIBooster::UpdateUi() {
    // The row is loaded on first need. If the type is no booster or the row cannot be had, the
    // button keeps its present look.
    if (!IsBooster(Type()) || (!Item() && !TryLoadResourceItem()))
        return;
    // An unlock level of 5 keeps the booster locked at level 4 and opens it at 5.
    _isLock = UserLevelInfo::Instance().Level() < Item()->levelUnlock;
    SetShown(_lockObj, _isLock);
    SetShown(Icon(), !_isLock);
    if (_isLock)
        ShowText(_unlockLevelTxt, fmt::format("等级 {}", Item()->levelUnlock));
    else
        ShowIcon(Item());

    // The original label is filled in as well, because it stays the visible one when
    // `EnsureRuntimeNumText` has made no twin.
    ShowNumber(NumLb(), Count());
    ShowNumber(_runtimeNumText, Count());
    UpdateUiAddState();
}

void UIBooster::OnAdd() {
    if (CanAdd())
        BuyBoosterController::Open(Type());
}

void UIBooster::OnWake() {
    UIResource::OnWake();
    EnsureRuntimeNumText();
    BindClick(_btnUse, this, &UIBooster::OnClickBtnUse);
    engine::Bus().Subscribe(this, &UIBooster::LockWhenTutorial);
    engine::Bus().Subscribe(this, &UIBooster::LockUseBooster);
    engine::Bus().Subscribe(this, &UIBooster::LockBoosterByGrayState);
    GetNode().SetName(fmt::format("Booster {}", engine::EnumName(Type())));
}

void UIBooster::UpdateUiAddState() {
    // Worked out whole each time, because the count can change while a lock is on.
    const bool isGray = _isGray && !_isLock;
    // This has to come first, because the lines below read the result back through `CanAdd`.
    // Buying is offered only when the booster is unlocked and none are left.
    SetCanAdd(!_isLock && IsAdd() && Count() <= 0);
    SetShown(ParentOf(NumLb()), !_isLock && !CanAdd());
    SetShown(AddBtn(), CanAdd());
    // The use button gives way to the add button at a count of 0, and is hidden while the booster
    // is gray.
    SetShown(_btnUse, !CanAdd() && !isGray);
    if (AddBtn())
        AddBtn()->SetEnabled(!isGray);
    // A booster locked by level stays pressable even under a use lock, so that a press can tell
    // the player when it unlocks.
    if (_btnUse)
        _btnUse->SetEnabled(_isLock || !_isUseLocked);
    ShowGray(isGray);
}

void UIBooster::ShowGray(bool isGray) const {
    // Painting with false takes the gray off again, so the same pass serves both ways.
    const auto paint = [isGray](engine::Graphic& part) { part.SetGray(isGray && DataManager::UiGray()); };
    for (engine::Image* image : {_circleImg.Get(), Icon()}) {
        if (image)
            paint(*image);
    }
    // Hidden parts are painted too, so one that is shown later already has the right look.
    for (const engine::Node* badge : {IconAdd(), ParentOf(NumLb())}) {
        if (badge)
            badge->ForEachInChildren<engine::Graphic>(engine::Inactive::Include, paint);
    }
}

int UIBooster::Count() const {
    return engine::RoundToInt(UserInfo::Instance().GetResource(Type()));
}

// Puts a twin in a font loaded by name in place of the count label. Without a badge or the font,
// the original label stays in use.
void UIBooster::EnsureRuntimeNumText() {
    if (!ParentOf(NumLb()))
        return;
    engine::Asset<engine::Font> font = engine::Resources().Load<engine::Font>(CountFont);
    if (!font) {
        engine::LogError("UIBooster cannot load the font {}", CountFont);
        return;
    }
    engine::Text& styled = *engine::Handle(NumLb());
    _runtimeNumText = &MakeTwin(styled.GetNode(), styled.Name() + "_RuntimeText").Add<engine::Text>();
    _runtimeNumText->CopyStyle(styled);
    _runtimeNumText->SetFont(std::move(font));
    // Carries the present text over, so the twin is not blank before the next `UpdateUi`.
    _runtimeNumText->SetText(styled.GetText());
    // Hidden but kept, because `NumLb` still leads to the badge that `UpdateUiAddState` shows and
    // hides.
    styled.GetNode().SetActive(false);
}

void UIBooster::OnClickBtnUse() {
    GameManager* level = GameManager::TryGetInstance();
    // Presses do nothing without a level or its state, nor once the level is won or lost.
    if (!level || !GameStateManager::HasInstance() || IsGameState(GameStateEnum::Win) ||
        IsGameState(GameStateEnum::Lose))
        return;
    // Nothing is spent at the press itself; the count is left alone until this callback runs.
    const engine::Action onUsed = [this] { ActionUseBoosterComplete(); };
    if (_isLock)
        ShowToast(fmt::format("Unlock at level {}", Item()->levelUnlock));
    else if (Type() == ID::Hammer)
        level->UseBoosterHammer(onUsed);
    else if (Type() == ID::Broom)
        level->UseBoosterBroom(onUsed);
    else if (Type() == ID::Scissor)
        level->UserBoosterScissors(onUsed);
}

void UIBooster::ActionUseBoosterComplete() const {
    if (IntroduceBoosterManager* introduction = IntroduceBoosterManager::TryGetInstance())
        introduction->HideTutorialInBooster();
    if (SimpleNotify* toast = SimpleNotify::TryGetInstance())
        toast->HideNotifyInTutorial();
    SpendBooster(Type());
    DataBucket::Instance().ResourceSpend(Type(), 1, ResourceSpendPlacement::UseBooster, ResourceSpendReason::Use,
                                         EResourceSpendPlacementDetail::UseBooster);
    // An effect that is over already has sent its release, and would send no other.
    if (IsEffectPlaying())
        engine::Bus().Publish(EvLockBoosterByGrayState{.isLock = true});
}

void UIBooster::LockWhenTutorial(const EvLockUiInBoosterTutorial& event) {
    // An event that locks for coins shuts every booster, one that names the hammer leaves only the
    // hammer open, and an unlock opens them all.
    if (auto* group = GetNode().Get<engine::CanvasGroup>())
        group->SetReceivesTouches(!event.isLock || event.booster == Type());
}

void UIBooster::LockUseBooster(const EvLockUseBooster& event) {
    // This lock disables the use button but leaves it in sight, and buying stays open.
    _isUseLocked = event.isLock;
    UpdateUiAddState();
}

void UIBooster::LockBoosterByGrayState(const EvLockBoosterByGrayState& event) {
    // This lock hides the use button and disables the add button. It has no visible effect while
    // the booster is locked by level, but the flag is kept for later updates.
    _isGray = event.isLock;
    UpdateUiAddState();
}

} // namespace peelbox
