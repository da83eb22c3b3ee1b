#pragma once

#include "engine/assets/Asset.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

#include <vector>

namespace engine {
class RectTransform;
class ScrollView;
class Slider;
class Text;
} // namespace engine

namespace peelbox {

class CollectionItemUi;

/// The home screen's page with a card for each authored level, rebuilt whenever it is enabled.
class CollectionScreen : public engine::Component {
public:
    /// Badges the cards that are shown for the first time, and only those.
    void UpdateItemNewState();
    /// To the card of the last level passed.
    void ScrollToNearestUnlockItem();
    void ScrollToWithTween(const engine::RectTransform& card);

private:
    /// The sizes that fit a screen of the reference shape.
    struct AuthoredSizes {
        float topHeight = 0;
        float middleHeight = 0;
        float listHeight = 0;
        float bottomMargin = 0;
    };

    void OnWake() override;
    void OnEnable() override;
    void OnUpdate() override;

    /// Lengthens the list on a tall screen, and enlarges the header on a wide one.
    void MultiScreen();
    void SpawnCollectionItem();
    void ShowProgress(int levelCount);

    engine::Handle<engine::RectTransform> _topRect;
    engine::Handle<engine::RectTransform> _middleRect;
    std::vector<engine::Handle<engine::Node>> _topChildrenRect;
    std::vector<engine::Handle<engine::Node>> _middleChildrenRect;
    engine::Handle<engine::Slider> _topicProgressSlider;
    engine::Handle<engine::Text> _topicProgressTxt;
    engine::Asset<engine::Template> _collectionItemPrefab;
    /// Has a grid layout.
    engine::Handle<engine::Node> _itemsContentRect;
    engine::Handle<engine::ScrollView> _scrollRect;
    /// The seconds that a scroll to a card takes.
    float _moveSpeed = 0.5f;

    std::vector<engine::Handle<CollectionItemUi>> _collectionItems;
    AuthoredSizes _authored;
    engine::Vec2 _fittedScreen;
    float _headerScale = 1;

    ENGINE_FIELDS(CollectionScreen, Component, _topRect, _middleRect, _topChildrenRect, _middleChildrenRect,
                  _topicProgressSlider, _topicProgressTxt, _collectionItemPrefab, _itemsContentRect, _scrollRect,
                  _moveSpeed)
};

} // namespace peelbox
