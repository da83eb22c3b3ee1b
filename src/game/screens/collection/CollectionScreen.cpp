/*
 * Builds the collection page: a card per level, a progress bar, and sizes fitted to the screen.
 * Waking records the authored sizes, enabling fits them and respawns the cards, and an update
 * refits when the screen size has changed. Heights and margin are worked out from the recorded
 * sizes, so fitting again does not add up; waking must therefore measure before the first fit.
 * Scrolling needs the cards spawned.
 */
#include "game/screens/collection/CollectionScreen.h"

#include "engine/assets/Registration.h"
#include "engine/core/Lists.h"
#include "engine/device/Display.h"
#include "engine/ui/UiTweens.h"
#include "engine/ui/input/ScrollView.h"
#include "engine/ui/input/Slider.h"
#include "engine/ui/layout/Layouts.h"
#include "engine/ui/text/Text.h"
#include "game/data/DataManager.h"
#include "game/data/profile/UserLevelInfo.h"
#include "game/screens/collection/CollectionItemUi.h"

#include <fmt/core.h>

namespace peelbox {

using namespace engine;

ENGINE_COMPONENT(CollectionScreen);

namespace {

constexpr Vec2 ReferenceSize{1080, 1920};
/// What the header's two blocks measure together; as it grows, it pushes the list off the screen by as much.
constexpr float HeaderHeight = 307;

float HeightOf(const RectTransform* rect) {
    return rect ? rect->Size().y : 0;
}

void SetHeight(RectTransform* rect, float height) {
    if (rect)
        rect->SetHeight(height);
}

void Enlarge(const std::vector<Handle<Node>>& nodes, float factor) {
    for (Node* node : nodes) {
        if (node)
            node->SetLocalScale(node->LocalScale() * factor);
    }
}

Layout* LayoutOf(const Node* node) {
    return node ? node->Get<Layout>() : nullptr;
}

} // namespace

void CollectionScreen::OnWake() {
    const Layout* grid = LayoutOf(_itemsContentRect);
    _authored = {HeightOf(_topRect), HeightOf(_middleRect), _scrollRect ? _scrollRect->GetRect().Size().y : 0,
                 grid ? grid->Padding().bottom : 0};
}

void CollectionScreen::OnEnable() {
    MultiScreen();
    SpawnCollectionItem();
}

void CollectionScreen::OnUpdate() {
    if (ScreenSize() != _fittedScreen)
        MultiScreen();
}

void CollectionScreen::MultiScreen() {
    _fittedScreen = ScreenSize();
    // 1 at the reference shape and more on a taller screen: 1080x2400 gives 1.25, and 1536x2048
    // gives 0.75.
    const float ratio = _fittedScreen.y / _fittedScreen.x * ReferenceSize.x / ReferenceSize.y;
    // At a ratio of 1.25 the list gains 0.25 x 1920 = 480, plus the safe area's `min.y`.
    const float gained = ratio >= 1 ? GetDevices().display.SafeArea().min.y + (ratio - 1) * ReferenceSize.y : 0;
    if (_scrollRect)
        _scrollRect->GetRect().SetHeight(_authored.listHeight + gained);

    // A ratio of 0.75 enlarges the header by 1.333; a tall screen keeps it at 1.
    const float scale = std::max(1 / ratio, 1.0f);
    SetHeight(_topRect, _authored.topHeight * scale);
    SetHeight(_middleRect, _authored.middleHeight * scale);
    // Node scales are multiplied in place, so the last factor is divided out: going from 1.25 to
    // 1.5 multiplies by 1.2.
    Enlarge(_topChildrenRect, scale / _headerScale);
    Enlarge(_middleChildrenRect, scale / _headerScale);
    _headerScale = scale;
    if (Layout* grid = LayoutOf(_itemsContentRect)) {
        Insets margins = grid->Padding();
        // At a scale of 1.333 and an authored margin of 20, this is 102 + 26 = 128.
        margins.bottom = std::trunc((scale - 1) * HeaderHeight) + std::trunc(_authored.bottomMargin * scale);
        grid->SetPadding(margins);
    }
}

void CollectionScreen::SpawnCollectionItem() {
    for (const CollectionItemUi* card : std::exchange(_collectionItems, {})) {
        if (card)
            card->GetNode().Destroy();
    }
    const DataManager* data = DataManager::TryGetInstance();
    if (!data || !_collectionItemPrefab || !_itemsContentRect)
        return;
    for (const Asset<LevelItem>& level : data->LevelList())
        _collectionItems.emplace_back(_collectionItemPrefab->Instantiate(_itemsContentRect).Get<CollectionItemUi>())
            ->Init(level);
    ShowProgress(Count(data->LevelList()));
}

void CollectionScreen::ShowProgress(int levelCount) {
    // At level 8 with 20 levels this is 7, shown as 7/20 with the slider at 0.35; past the last
    // level it stays at 20.
    const int passed = Clamp(UserLevelInfo::Instance().Level() - 1, 0, levelCount);
    if (_topicProgressSlider)
        _topicProgressSlider->SetValue(InverseLerp(0, static_cast<float>(levelCount), static_cast<float>(passed)));
    if (_topicProgressTxt)
        _topicProgressTxt->SetText(fmt::format("{}/{}", passed, levelCount));
}

void CollectionScreen::UpdateItemNewState() {
    for (const Handle<CollectionItemUi>& card : _collectionItems)
        card->UpdateNewState();
}

void CollectionScreen::ScrollToNearestUnlockItem() {
    // Cards lie in the order of the level list, so at level 8 the seventh card, index 6, is
    // wanted. With no cards, or nothing passed, there is no scroll.
    const int passed = std::min(UserLevelInfo::Instance().Level() - 1, Count(_collectionItems));
    if (passed > 0)
        ScrollToWithTween(RectOf(_collectionItems[passed - 1]->GetNode()));
}

void CollectionScreen::ScrollToWithTween(const RectTransform& card) {
    RectTransform* content = _scrollRect ? _scrollRect->Content() : nullptr;
    if (!content)
        return;
    // Newly spawned cards may not have been laid out yet, and their positions are measured below.
    RebuildCanvases();
    const float viewHeight = _scrollRect->Viewport().Size().y;
    // Centres the card: one at y -900 and 300 high, in a view of 1000, gives 900 + 150 - 500 =
    // 550.
    const float wanted = std::abs(card.GetNode().LocalPosition().y) + card.Size().y / 2 - viewHeight / 2;
    const float limit = std::max(content->Size().y - viewHeight, 0.0f);

    // Leftover momentum or an earlier scroll would pull the content against the new tween.
    _scrollRect->StopMovement();
    KillTweens(&content->GetNode());
    TweenAnchoredPosition(this, *content, Axis::Y, Clamp(wanted, 0.0f, limit), _moveSpeed).SetEase(Ease::OutCubic);
}

} // namespace peelbox
