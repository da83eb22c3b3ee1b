#pragma once

#include "engine/assets/Asset.h"
#include "engine/scene/Component.h"

namespace engine {
class Image;
class Text;
} // namespace engine

namespace peelbox {

class UIButton;
struct LevelItem;

/// One level's card in the collection. Once the level is passed it shows the model, and opens the large view.
class CollectionItemUi : public engine::Component {
public:
    void Init(engine::Asset<LevelItem> itemData);
    /// The badge shows from the first call after the card was unlocked until the second.
    void UpdateNewState();
    void OnClickBtnClick();

private:
    void OnWake() override;

    engine::Handle<engine::Node> _unlocked;
    engine::Handle<engine::Node> _locked;
    engine::Handle<engine::Node> _newObj;
    engine::Handle<engine::Image> _thumbnail;
    engine::Handle<engine::Text> _nameTxt;
    engine::Handle<UIButton> _btnClick;

    engine::Asset<LevelItem> _itemData;
    bool _isLocked = true;

    ENGINE_FIELDS(CollectionItemUi, Component, _unlocked, _locked, _newObj, _thumbnail, _nameTxt, _btnClick)
};

} // namespace peelbox
