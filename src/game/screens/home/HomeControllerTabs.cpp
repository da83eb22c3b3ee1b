/*
 * Moves the home screen between its three pages, by tab click or by drag, and fits the layout to
 * the screen's shape. Both ways end in `SwitchTabAnimation`, which records the tab and then
 * animates the highlight and the strip separately. `_curX` holds the strip's offset throughout, so
 * a drag or a new animation goes on from wherever the last one stopped. `MultiScreen` must run
 * before positions are right on a screen that is not 9:16, and runs again whenever the shape
 * changes.
 */
#include "engine/core/Lists.h"
#include "game/data/DataManager.h"
#include "game/framework/widgets/UiTweens.h"
#include "game/screens/ScreenHelpers.h"
#include "game/screens/collection/CollectionScreen.h"
#include "game/screens/counters/UIResource.h"
#include "game/screens/home/HomeController.h"
#include "game/screens/home/LevelItemUi.h"
#include "game/screens/shop/ShopAccess.h"
#include "game/services/analytics/DataBucket.h"

namespace peelbox {

using namespace engine;

namespace {

// On a 9:16 screen.
constexpr float PageWidth = 1080;
constexpr float TabSpacing = 351;
constexpr float SelectedZoneY = -289;
constexpr Vec2 SelectedZoneSize{393, 718};

/// How much wider than 9:16 a screen is; never below 1.
float Widening(float tallness) {
    // A tallness of 0.75 gives 1.33, so pages and tabs move a third further apart; a taller
    // screen, such as 1.2, gives 1.
    return std::max(1 / tallness, 1.0f);
}

/// -1 for the page on the left, and 1 for the one on the right.
float SideOf(TabButton tab) {
    if (tab == TabButton::Home)
        return 0;
    return tab == TabButton::Shop ? -1 : 1;
}

/// The page that a swipe pulls in, going round at the ends.
TabButton Neighbour(TabButton tab, bool isSwipeToRight) {
    constexpr int TabCount = 3;
    // Going back adds 2 instead of subtracting 1, which keeps the remainder from turning negative:
    // from 0 it gives 2, and going forward from 2 gives 0.
    return static_cast<TabButton>((static_cast<int>(tab) + (isSwipeToRight ? 1 : TabCount - 1)) % TabCount);
}

void ShiftSideways(RectTransform* rect, float x) {
    // Equal offsets on both sides move the rectangle without changing its size.
    if (rect)
        rect->SetOffsets({x, 0}, {x, 0});
}

CollectionScreen* CollectionOn(const RectTransform* page) {
    return page ? page->GetNode().FindInChildren<CollectionScreen>() : nullptr;
}

int IndexOfBar(const std::vector<Handle<CoinBar>>& bars, const UIResource* counter) {
    const CoinBar* bar = counter ? counter->GetNode().Get<CoinBar>() : nullptr;
    return bar ? IndexOf(bars, bar) : -1;
}

} // namespace

void HomeController::SwitchTabAnimation(TabButton button, bool fromDrag) {
    // `MoveSelectedZone` uses the highlight unchecked, so without one no switch takes place.
    if (!_selectedZoneRect)
        return;
    // Must come before the exchange below, as it compares the tab being left with the new one.
    if (_curTabButton == TabButton::Collection)
        DataBucket::Instance().FeatureEnd(EFeatureName::Collection);
    else if (button == TabButton::Collection)
        DataBucket::Instance().FeatureOpen(EFeatureName::Collection);
    const bool hasTabChanged = std::exchange(_curTabButton, button) != button;
    // A drag has already covered part of the way, so the rest takes half the time: 0.125 seconds
    // instead of 0.25.
    const float seconds = fromDrag ? _switchTabDuration / 2 : _switchTabDuration;
    MoveSelectedZone(seconds);
    MovePages(seconds, hasTabChanged);
}

void HomeController::OnBeginDrag(const PointerEvent& event) {
    const Vec2 zone = _selectedZoneRect ? _selectedZoneRect->AnchoredPosition() : Vec2(0);
    // Keeps where everything stood at the start. `OnDrag` works from these values and the whole
    // distance, so no error builds up from event to event.
    _drag = Drag{event.finger, event.position, zone, _curX, Time().unscaledNow};
}

void HomeController::OnDrag(const PointerEvent& event) {
    if (!_drag || _drag->finger != event.finger)
        return;
    // At a sensitivity of -1, a finger 100 pixels to the right lowers the strip's offset by 100,
    // which moves the pages 100 to the right.
    const float dx = (event.position.x - _drag->startPosition.x) * _dragSensitivity;
    if (_selectedZoneRect)
        _selectedZoneRect->SetAnchoredPosition(_drag->selectedZoneStart + Vec2(dx, 0));
    SetStripOffset(_drag->contentStartX + dx);
}

void HomeController::OnEndDrag(const PointerEvent& event) {
    if (!_drag || _drag->finger != event.finger)
        return;
    const Vec2 way = event.position - _drag->startPosition;
    const auto seconds = static_cast<float>(Time().unscaledNow - _drag->startTime);
    _drag.reset();
    const float distance = glm::length(way);
    // Either test is enough. With limits of 200 pixels and 800 a second, 100 pixels in 0.1 seconds
    // is a swipe by its speed of 1000. The check on `seconds` avoids a division by zero, and a
    // shorter, slower drag settles on the nearest tab.
    const bool isSwipe = distance > _minSwipeDistance || (seconds > 0 && distance / seconds > _swipeVelocityThreshold);
    SwitchTabAnimation(isSwipe ? Neighbour(_curTabButton, way.x > 0) : TabNearestSelectedZone(), /*fromDrag=*/true);
}

void HomeController::MultiScreen() {
    const float tallness = ScreenTallness();
    // The dividers and the road are scaled from their present state, so the factor must be new
    // over old. Going from 1 to 0.75 moves a divider out by 1.33, and going back undoes it;
    // applying the full factor each time would add up.
    const float before = std::exchange(_tallness, tallness);
    if (_selectedZoneRect)
        _selectedZoneRect->SetSizeDelta(SelectedZoneSize * Vec2(Widening(tallness), 1));
    for (RectTransform* divider : {_separator1Rect, _separator2Rect}) {
        if (divider)
            divider->SetAnchoredPosition(divider->AnchoredPosition() * Vec2(Widening(tallness) / Widening(before), 1));
    }
    ShiftSideways(_shopRect, -PageWidth * Widening(tallness));
    ShiftSideways(_rankingRect, PageWidth * Widening(tallness));

    const LevelItemUi* first = _levelItems.empty() ? nullptr : _levelItems.front().Get();
    if (Node* road = first ? first->GetNode().Parent() : nullptr)
        road->SetLocalScale(road->LocalScale() * std::max(tallness, 1.0f) / std::max(before, 1.0f));
    // Switching to the same tab brings the highlight and strip to their new places, without the
    // shop report or the scroll that belong to a real change.
    SwitchTabAnimation(_curTabButton);
}

void HomeController::OnUpdate() {
    // A window can be resized.
    if (ScreenTallness() != _tallness)
        MultiScreen();
}

void HomeController::OnClickTab(TabButton tab) {
    // During a drag its end decides the tab, and a click must not start a rival animation.
    if (!_drag)
        SwitchTabAnimation(tab);
}

void HomeController::MoveSelectedZone(float seconds) {
    const Node* zone = &_selectedZoneRect->GetNode();
    KillTweens(zone);
    // The tab buttons change over when the highlight is halfway. With the highlight as its target,
    // this delay is also stopped by the `KillTweens` above when another switch comes first.
    TweenDelay(this, seconds / 2, [this] { ApplyTabButtonState(); }).SetUnscaled().SetTarget(zone);
    TweenAnchoredPosition(this, *_selectedZoneRect, SelectedZonePosition(_curTabButton), seconds)
        .SetEase(_switchEase)
        .OnComplete([this] { SwapCoins(); });
}

void HomeController::MovePages(float seconds, bool hasTabChanged) {
    _switchTabTween.Kill();
    if (_curTabButton == TabButton::Collection) {
        CloseShopIfOpen();
        if (CollectionScreen* collection = CollectionOn(_rankingRect))
            collection->UpdateItemNewState();
    }
    // On a 9:16 screen the shop's target is -1080, which shifts the strip 1080 to the right and
    // brings the page lying at -1080 into view.
    const float target = SideOf(_curTabButton) * PageWidth * Widening(_tallness);
    _switchTabTween = TweenValue(this, _curX, target, seconds, [this](float x) { SetStripOffset(x); });
    // Whether the tab changed is captured, since `_curTabButton` already holds the new tab by
    // then.
    _switchTabTween.SetEase(Ease::Linear).OnComplete([this, hasTabChanged] {
        if (hasTabChanged && _curTabButton == TabButton::Shop)
            DataBucket::Instance().IAPShow(IAPPlacement::HomeShop, IAPTriggerTypeEnum::Click, "null");
        CollectionScreen* collection = CollectionOn(_rankingRect);
        if (hasTabChanged && _curTabButton == TabButton::Collection && collection)
            collection->ScrollToNearestUnlockItem();
    });
}

void HomeController::SetStripOffset(float x) {
    _curX = x;
    ShiftSideways(_contentRect, -x);
}

Vec2 HomeController::SelectedZonePosition(TabButton tab) const {
    return {SideOf(tab) * TabSpacing * Widening(_tallness), SelectedZoneY};
}

TabButton HomeController::TabNearestSelectedZone() const {
    const float x = _selectedZoneRect ? _selectedZoneRect->AnchoredPosition().x : 0;
    // The border lies halfway between two tabs. On a 9:16 screen that is 175.5, so 100 still means
    // home and -200 means the shop.
    if (std::abs(x) <= TabSpacing * Widening(_tallness) / 2)
        return TabButton::Home;
    return x < 0 ? TabButton::Shop : TabButton::Collection;
}

void HomeController::ApplyTabButtonState() const {
    for (TabButtonInHome* tab : _buttons) {
        if (tab)
            tab->SwitchOnOff(_curTabButton);
    }
}

void HomeController::SwapCoins() const {
    DataManager* data = DataManager::TryGetInstance();
    if (!data)
        return;
    // Coins fly to the later of the two bars, which must be the one in view.
    std::vector<Handle<CoinBar>>& bars = data->ListCoinsUiActive();
    const int home = IndexOfBar(bars, _homeCoinUi);
    const int shop = IndexOfBar(bars, _shopCoinUi);
    // A missing bar has index -1 and leaves the order alone. With home at 0 and shop at 2, the
    // shop tab needs no swap; on any other tab the two change places, so that home comes later.
    // `bars` refers to the manager's own list, so the swap takes effect there.
    if (home >= 0 && shop >= 0 && (shop < home) == (_curTabButton == TabButton::Shop))
        std::swap(bars[home], bars[shop]);
}

} // namespace peelbox
