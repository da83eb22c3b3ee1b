#pragma once

#include "engine/assets/Asset.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "game/data/ID.h"

namespace engine {
class Image;
class Text;
} // namespace engine

namespace peelbox {

class UIAttractor;
class UIButton;
struct EvAttractor;
struct EvResource;
struct ResourceItem;

/// Shows how much of one resource the player has, and offers more. The templates "Prefabs/CoinBar" and
/// "Prefabs/EnergyBar" are two of these.
class UIResource : public engine::Component {
public:
    ID Type() const { return _type; }
    bool CanAdd() const { return _canAdd; }

    virtual void UpdateUi();
    /// The "+": leads to the shop or to the refill popup.
    virtual void OnAdd();
    /// `actionMoreOnAddCoin` runs once, after the next "+" of a coin counter.
    void ChangeIsAdd(bool inHome, engine::Action actionMoreOnAddCoin = {});
    /// Offers the "+", or takes it away.
    void SetIsAdd(bool isAdd);
    /// Restarts the energy countdown, whose first pass runs at once. False for a counter that runs none.
    bool StartUpdateCdTime();

    /// Flies coins here from `source`, and counts up as the first lands. Without `isAttract` it only redraws.
    void OnAttractorCoin(bool isAttract, const engine::Node* source);
    bool CanPlayCoinAttractAnimation() const;
    bool IsPreferredCoinAttractTarget() const { return CanPlayCoinAttractAnimation() && (_isAdd || _isInHome); }
    engine::Vec2 GetCoinFlyTargetPosition() const;
    /// Where the middle of a rectangle, or any other node, is on the screen; zero for none.
    static engine::Vec2 GetScreenPoint(const engine::Node* node);

protected:
    /// Overrides of these three call the base first.
    void OnWake() override;
    void OnEnable() override;
    void OnDisable() override;
    virtual void UpdateUiAddState();

    /// The resource's row; null until the game data is loaded.
    const ResourceItem* Item() const { return _resourceItem.get(); }
    bool TryLoadResourceItem(bool isNotify = true);
    /// Shows the "+" and lets it be pressed, or neither.
    void SetCanAdd(bool canAdd);
    /// At its native size; nothing for a null row.
    void ShowIcon(const ResourceItem* item) const;
    bool IsAdd() const { return _isAdd; }

    /// Each may be missing.
    engine::Image* Icon() const { return _icon; }
    engine::Text* NumLb() const { return _numLb; }
    UIButton* AddBtn() const { return _addBtn; }
    engine::Node* IconAdd() const { return _iconAdd; }

private:
    void UpdateResource(const EvResource& event);
    void OnAttractor(const EvAttractor& event);
    bool IsFull() const;
    void AttractorCoin();

    engine::Routine UpdateCdTimeRoutine();
    void UpdateCdTime();

    ID _type = ID::Coin;
    bool _isInHome = false;
    bool _isAdd = false;
    /// Runs the energy countdown, and publishes it every second.
    bool _isShowCdTime = false;
    bool _isPublishEvent = false;
    engine::Handle<engine::Image> _icon;
    engine::Handle<engine::Text> _numLb;
    engine::Handle<engine::Text> _cdLb;
    /// Only a counter that has one is chosen for flying coins.
    engine::Handle<UIAttractor> _uiAttractor;
    engine::Handle<UIButton> _addBtn;
    engine::Handle<engine::Node> _iconAdd;
    /// Of the count-up, in seconds.
    float _attractCoinDuration = 0.5f;

    engine::Asset<ResourceItem> _resourceItem;
    engine::Action _actionMoreOnAddCoin;
    engine::RoutineHandle _updateTimeRoutine;
    bool _canAdd = false;
    bool _animPlaying = false;
    bool _showsUnlimited = false;

    ENGINE_FIELDS(UIResource, Component, _type, _isInHome, _isAdd, _isShowCdTime, _isPublishEvent, _icon, _numLb, _cdLb,
                  _uiAttractor, _addBtn, _iconAdd, _attractCoinDuration, OnAdd)
};

/// "02:05" for 125.7 seconds, with no limit on the minutes; empty when no time is left.
std::string RegenerationText(float seconds);

} // namespace peelbox
