#pragma once

#include "engine/assets/Asset.h"
#include "engine/core/Color.h"
#include "game/data/ID.h"
#include "game/framework/stack/IKeyBack.h"
#include "game/framework/widgets/BasePopup.h"

namespace engine {
class ClipPlayer;
class Image;
class Text;
} // namespace engine

namespace peelbox {

class UIButton;
struct ResourceItem;

/// Presents a new booster, and gives the player the first few.
class IntroduceBoosterController : public BasePopup, public IKeyBack {
public:
    static constexpr const char* NAME = "IntroduceBooster";

    /// `actionOnClose` runs once the popup has left the stack.
    void Init(ID booster, engine::Action actionOnClose = {});
    void Show() override;
    void Hide(engine::Action action = {}) override;
    void OnKeyBack() override;

private:
    void OnWake() override;
    void OnClickBtnClaim();
    int GiftAmount() const;

    engine::Handle<engine::Text> _headerTxt;
    engine::Handle<engine::Text> _descTxt;
    engine::Handle<engine::Text> _qtyTxt;
    /// Shows a tray; a booster is shown by `animBoosters`, which has a skin for each.
    engine::Handle<engine::Image> _icon;
    engine::Handle<engine::ClipPlayer> _animBoosters;
    engine::Handle<UIButton> _btnClaim;
    /// Of `animBoosters`, while the popup hides and while it shows.
    engine::Color _clearColor;
    engine::Color _whiteColor;

    ID _curBooster = ID::Hammer;
    engine::Asset<ResourceItem> _boosterInfo;
    engine::Action _actionOnClose;

    ENGINE_FIELDS(IntroduceBoosterController, BasePopup, _headerTxt, _descTxt, _qtyTxt, _icon, _animBoosters, _btnClaim,
                  _clearColor, _whiteColor)
};

} // namespace peelbox
