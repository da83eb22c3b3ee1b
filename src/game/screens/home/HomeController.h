#pragma once

#include "engine/ui/input/PointerHandlers.h"
#include "game/screens/home/TabButtonInHome.h"

#include <vector>

namespace peelbox {

class BottomHomePanel;
class LevelItemUi;
class UIButton;
class UIResource;

/// The home screen: shop, home and collection side by side on a strip, which tabs and swipes move.
class HomeController : public engine::Component, public engine::DragHandler {
public:
    static constexpr const char* NAME = "Home";

    /// Loads the scene, and initialises its home screen.
    static void LoadScene();
    /// For whoever loaded the scene: lays the screen out, fills the road and starts the lobby's popups.
    void Init();

    TabButton CurrentTab() const { return _curTabButton; }
    void SwitchTabAnimation(TabButton button, bool fromDrag = false);
    /// Shows the loading overlay.
    static void Transition();

    void OnClickBtnPlay();
    void OnClickBtnHome() { OnClickTab(TabButton::Home); }
    void OnClickBtnShop() { OnClickTab(TabButton::Shop); }
    void OnClickBtnRanking() { OnClickTab(TabButton::Collection); }

    void OnBeginDrag(const engine::PointerEvent& event) override;
    void OnDrag(const engine::PointerEvent& event) override;
    void OnEndDrag(const engine::PointerEvent& event) override;

private:
    struct Drag {
        int finger = 0;
        engine::Vec2 startPosition;
        engine::Vec2 selectedZoneStart;
        float contentStartX = 0;
        double startTime = 0;
    };

    void OnWake() override;
    void OnEnable() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDisable() override;
    void OnDestroy() override;
    /// Without the game's data it asks, once, for the scene "Entry".
    bool EnsureBootstrapReady();
    void MakeCollectionShortcut(std::string_view name);
    void InitLevelItems();

    void MultiScreen();
    void OnClickTab(TabButton tab);
    void MoveSelectedZone(float seconds);
    void MovePages(float seconds, bool hasTabChanged);
    void SetStripOffset(float x);
    engine::Vec2 SelectedZonePosition(TabButton tab) const;
    TabButton TabNearestSelectedZone() const;
    void ApplyTabButtonState() const;
    void SwapCoins() const;

    /// The strip, and the pages on its two sides.
    engine::Handle<engine::RectTransform> _contentRect;
    engine::Handle<engine::RectTransform> _shopRect;
    engine::Handle<engine::RectTransform> _rankingRect;
    std::vector<engine::Handle<LevelItemUi>> _levelItems;
    engine::Handle<UIButton> _btnPlay;
    std::vector<engine::Handle<TabButtonInHome>> _buttons;
    /// The highlight behind the selected tab.
    engine::Handle<engine::RectTransform> _selectedZoneRect;
    engine::Handle<engine::RectTransform> _separator1Rect;
    engine::Handle<engine::RectTransform> _separator2Rect;
    engine::Handle<UIResource> _homeCoinUi;
    engine::Handle<UIResource> _homeEnergyUi;
    /// Unless content names one, the first counter on the shop's page.
    engine::Handle<UIResource> _shopCoinUi;
    float _switchTabDuration = 0.25f;
    engine::Ease _switchEase = engine::Ease::OutQuad;
    /// Negative, the pages follow the finger.
    float _dragSensitivity = -1;
    /// A drag faster or longer than these, in virtual pixels, goes to the next page.
    float _swipeVelocityThreshold = 0;
    float _minSwipeDistance = 0;

    engine::Handle<BottomHomePanel> _bottomPanel;
    TabButton _curTabButton = TabButton::Home;
    /// The screen's shape that the layout fits: 1 for 9:16, more for a taller one.
    float _tallness = 1;
    /// How far the strip has moved to the left.
    float _curX = 0;
    engine::Tween _switchTabTween;
    std::optional<Drag> _drag;
    bool _requestedBootstrapScene = false;

    ENGINE_FIELDS(HomeController, Component, _contentRect, _shopRect, _rankingRect, _levelItems, _btnPlay, _buttons,
                  _selectedZoneRect, _separator1Rect, _separator2Rect, _homeCoinUi, _homeEnergyUi, _shopCoinUi,
                  _switchTabDuration, _switchEase, _dragSensitivity, _swipeVelocityThreshold, _minSwipeDistance)
};

} // namespace peelbox
