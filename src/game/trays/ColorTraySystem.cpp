/*
 * Sets up the tray area for a level, clears it again, and recycles tray views. Set-up needs the
 * tape manager, so it runs at once when that is found, or else from a routine that looks again
 * each frame up to a limit. It then runs in a fixed order: clear what is left, count the colours,
 * lay out the queue, fill the row. The counts must be ready before the row, because a tray's
 * colour is chosen from them and each coloured view spawned takes one away. Views move between the
 * inactive pool node and the row's container, and their active flag marks which ones are free.
 */
#include "game/trays/ColorTraySystem.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/assets/Registration.h"
#include "engine/assets/Template.h"
#include "engine/core/Lists.h"
#include "engine/core/Log.h"
#include "engine/render/Material.h"
#include "engine/tween/NodeTweens.h"
#include "game/data/profile/UserLevelInfo.h"
#include "game/framework/widgets/ListVFXController.h"
#include "game/level/GameManager.h"
#include "game/tape/TapeManager.h"
#include "game/tape/model/TapeView.h"
#include "game/tape/roll/TapeVisual.h"
#include "game/trays/QueueSlot.h"
#include "game/trays/TrayCamera.h"
#include "game/trays/TrayLog.h"
#include "game/trays/TrayVisual.h"
#include "game/trays/rules/Layout.h"

#include <algorithm>

namespace peelbox {

using engine::Count;
using engine::LogInfo;
using engine::Node;

ENGINE_COMPONENT(ColorTraySystem);

namespace {

constexpr int LooksForTapeManager = 30;
/// The first levels have a shorter queue, with no slot to unlock.
constexpr int LastShortQueueLevel = 2;
constexpr int ShortQueueSlots = 5;
constexpr engine::Vec3 OffScreenLocalPosition{5, 0, 0};

// A node that is already set keeps its own active state; only a new one gets `isActive`. An
// inactive parent hides its children whatever their own flag says.
void MakeIfMissing(engine::Handle<Node>& node, Node& parent, std::string name, bool isActive) {
    if (node)
        return;
    node = &engine::CreateNode(std::move(name), &parent);
    node->SetActive(isActive);
}

// Each slot starts 0.1 s after the one to its left, so slot 3 begins to grow at 0.3 s and is back
// at scale 1 at 0.8 s. Unscaled time keeps this going when the game's time scale changes.
void PopIn(const QueueSlot& slot, int index) {
    engine::Sequence(&slot)
        .AppendInterval(0.1f * static_cast<float>(index))
        .Append(TweenScale(&slot, slot.GetNode(), 1.2f, 0.25f).SetEase(engine::Ease::InOutSine))
        .Append(TweenScale(&slot, slot.GetNode(), 1, 0.25f))
        .SetUnscaled();
}

} // namespace

void ColorTraySystem::OnWake() {
    MakeIfMissing(_trayContainer, GetNode(), "TrayContainer", true);
    MakeIfMissing(_trayPool, GetNode(), "TrayPool", false);
    MakeIfMissing(_destroyTrans, GetNode(), "DestroyTrans", false);

    // Nulls go first, so that they don't use up places under the limit and the loops below can
    // dereference each slot unchecked.
    std::erase(_queueSlots, nullptr);
    if (Count(_queueSlots) > MaxQueueSlots)
        _queueSlots.resize(MaxQueueSlots);
}

void ColorTraySystem::OnDisable() {
    // The effect's routine ends here anyway, and would leave its sound looping.
    CancelBooster();
}

void ColorTraySystem::ShowContainer(bool isShow) {
    GetNode().SetActive(isShow);
}

GameManager* ColorTraySystem::ResolveGameManager() {
    if (GameManager* game = GameManager::TryGetInstance())
        return game;
    // The search includes inactive objects, so a manager whose node is switched off is found too.
    // The result can still be null.
    auto* found = engine::FindInScene<GameManager>(engine::Inactive::Include);
    if (found)
        LogInfo("[ColorTraySystem.ResolveGameManager] Fallback resolved GameManager: {}", found->Name());
    return found;
}

TapeManager* ColorTraySystem::ResolveTapeManager() {
    GameManager* game = ResolveGameManager();
    if (TapeManager* tapeManager = game ? game->GetTapeManager() : nullptr)
        return tapeManager;
    auto* found = engine::FindInScene<TapeManager>(engine::Inactive::Include);
    if (found)
        LogInfo("[ColorTraySystem.ResolveTapeManager] Fallback resolved TapeManager: {}", found->Name());
    return found;
}

void ColorTraySystem::InitQueueAndTray() {
    // Ends an earlier wait, which could otherwise initialise the level a second time.
    _delayedStart.Stop();
    if (TapeManager* tapeManager = ResolveTapeManager())
        InitializeSystem(*tapeManager);
    else
        _delayedStart = StartRoutine(WaitForTapeManagerAndInitialize());
}

engine::Routine ColorTraySystem::WaitForTapeManagerAndInitialize() {
    for (int look = 1; look <= LooksForTapeManager; ++look) {
        if (TapeManager* tapeManager = ResolveTapeManager()) {
            LogInfo("[ColorTraySystem.WaitForTapeManagerAndInitialize] resolved tapeManager={} after {} frame(s)",
                    tapeManager->Name(), look);
            InitializeSystem(*tapeManager);
            co_return;
        }
        // The look comes before the wait, so a manager that is already there costs no extra frame.
        // Success leaves through `co_return` and never reaches the warning.
        co_await engine::NextFrame();
    }
    engine::LogWarning("[ColorTraySystem.WaitForTapeManagerAndInitialize] TapeManager was not found within {} frames.",
                       LooksForTapeManager);
}

void ColorTraySystem::AbandonLevel() {
    _isInited = false;
    _queueReport.Stop();
    CancelBooster();
    ClearAllVisuals();
    // The book is replaced and not zeroed: whoever still shares the old one can then change only
    // the old counts, not those of the next level.
    _reservations = std::make_shared<ReservationBook>();
}

void ColorTraySystem::InitializeSystem(TapeManager& tapeManager) {
    AbandonLevel();
    _completedTrayCount = 0;
    // `InitializeQueueSlots` spaces the queue by this count, so it has to be set before that call.
    _currentVisibleQueueCount = _initialVisibleQueueSlots;
    _lastSpawnedTrayColor.reset();
    _isCalledWinComplete = false;
    _isShowedAnimGift = false;

    LogInfo("[ColorTraySystem.InitializeSystem] tapeManager={}", tapeManager.Name());
    CountColors(tapeManager);
    InitializeQueueSlots();
    InitializeActiveTrays();
    _isInited = true;
    NotifyQueueChanged();
}

void ColorTraySystem::CountColors(TapeManager& tapeManager) {
    tapeManager.CollectTapesIfEmpty();
    LogInfo("[ColorTraySystem.InitializeSystem] tapeCount={}", tapeManager.Tapes().size());
    tapeManager.RefreshAllSP();
    LogInfo("[ColorTraySystem.InitializeSystem] colorSPData={}", DescribeCosts());

    _colorSP.clear();
    for (const TapeView* tape : tapeManager.Tapes()) {
        // One entry for each tape, duplicates included, since the tray counts are worked out from
        // how often a colour occurs.
        if (tape)
            _colorSP.push_back(tape->ColorId());
    }
    LogInfo("[ColorTraySystem.InitializeSystem] rawColors={}", JoinColors(_colorSP));
    _colorCounts = CountTraysPerColor(_colorSP);
    LogInfo("[ColorTraySystem.InitializeSystem] colorCounts={}", DescribeCounts(_colorCounts));
}

// With the default 5 unlocked and 6 visible slots, slots 0 to 4 are open, slot 5 shows as locked
// and slot 6 is hidden. On a short-queue level slot 5 is hidden as well, and the five that remain
// are centred on their own.
void ColorTraySystem::InitializeQueueSlots() {
    const bool isShort = UserLevelInfo::Instance().Level() <= LastShortQueueLevel;
    const auto xs = CalculateQueuePositions(isShort ? ShortQueueSlots : _currentVisibleQueueCount, _queueSpacing);
    for (int i = 0; i < Count(_queueSlots); ++i) {
        QueueSlot& slot = *_queueSlots[i];
        const bool isLeftOut = isShort && i >= ShortQueueSlots;
        const bool isHidden = isLeftOut || i >= _initialVisibleQueueSlots;
        slot.Initialize(isLeftOut || i >= _initialUnlockedQueueSlots, isHidden);
        slot.GetNode().SetActive(!isHidden);
        // Positions were asked for only as many slots as are shown, so a hidden slot must not
        // index `xs`.
        if (isHidden)
            continue;
        slot.GetNode().SetLocalPosition({xs[i], 0, 0});
        PopIn(slot, i);
    }
}

void ColorTraySystem::InitializeActiveTrays() {
    const int level = UserLevelInfo::Instance().Level();
    // `TrayPosition` reads these, so they must be set before the first view is spawned.
    _trayLocalPositions = TrayRowXs(level);

    std::vector<TapeColorName> excluded;
    for (int position = 0; position < InitialUnlockedTrays; ++position) {
        const auto color = GetColorForNewTrayExcluding(excluded);
        LogInfo("[ColorTraySystem.InitializeActiveTrays] slot={} selectedColor={} exclude={}", position,
                DescribeColor(color), JoinColors(excluded));
        // Without a colour no tray is added for this position. The later trays still stand at
        // their own positions, so an index in the list may then differ from the place in the row.
        if (!color)
            continue;
        // Keeps the next opening tray from taking the same colour.
        excluded.push_back(*color);
        SpawnTrayVisual(_activeTrays.emplace_back(std::make_shared<ColorTray>(*color)), position, true);
    }
    // A tray made without a colour is locked. Its view gets no material, and it uses up no tray of
    // any colour.
    for (int position = InitialUnlockedTrays; position < MaxActiveTrays; ++position)
        SpawnTrayVisual(_activeTrays.emplace_back(std::make_shared<ColorTray>()), position, true);

    // The first level has nothing to unlock, and keeps those views for its refills.
    while (level <= 1 && !_activeTrays.empty() && _activeTrays.back()->IsLocked()) {
        // The view is reached through the tray, so it goes back before the tray leaves the list.
        BackToTrayPool(*_activeTrays.back());
        _activeTrays.pop_back();
    }
}

void ColorTraySystem::ClearActiveTray() {
    // The member is already empty while the loop runs over the old list, so nothing called from
    // here can find a tray that is being put away.
    for (const Tray& tray : std::exchange(_activeTrays, {}))
        BackToTrayPool(*tray);
}

void ColorTraySystem::ClearTemporaryTrayVisuals() {
    for (const Tray& tray : std::exchange(_temporaryTrays, {}))
        BackToTrayPool(*tray);
}

void ColorTraySystem::ClearAllVisuals() {
    ClearActiveTray();
    ClearTemporaryTrayVisuals();
    for (QueueSlot* slot : _queueSlots) {
        if (const TapeVisual* tape = slot->OccupyingTape())
            LocalDestroyGO(tape->GetNode());
        // The tape is destroyed first, because the slot is what leads to it. The slot is then told
        // of a landing too, which a destroyed tape can no longer bring about.
        slot->ClearTape();
        slot->TapeLanded();
    }
    // Swept tapes have been lifted out of the queue, so they are destroyed through their own list.
    for (const auto& tape : std::exchange(_sweptTapes, {}))
        LocalDestroyGO(tape->GetNode());
}

engine::Vec3 ColorTraySystem::TrayPosition(std::optional<int> positionIndex) const {
    // `at` throws for an index outside the row's four places; no index means off screen.
    return positionIndex ? engine::Vec3(_trayLocalPositions.at(*positionIndex), 0, 0) : OffScreenLocalPosition;
}

void ColorTraySystem::SpawnTrayVisual(const Tray& tray, std::optional<int> positionIndex, bool playSpawnAnim) {
    if (!_trayPrefab)
        return;
    const auto color = tray->Color();
    // Done at spawn and not at completion: with two trays of a colour to come, the first one
    // spawned leaves one. The return above skips this, so a tray that gets no view uses up
    // nothing.
    if (color)
        --_colorCounts[*color];

    TrayVisual& visual = GetTrayFromPool();
    Node& node = visual.GetNode();
    node.SetParent(_trayContainer, engine::Keep::LocalPose);
    node.SetLocalPosition(TrayPosition(positionIndex));
    node.SetLocalEulerAngles({0, 180, 0});
    tray->SetVisual(&visual);
    tray->SetPosX(node.LocalPosition().x);
    visual.Setup(tray, color ? GetMaterialForColor(*color) : nullptr, playSpawnAnim, positionIndex.value_or(0));
    // Switched on last, so that the view first shows with its new place, colour and tray.
    node.SetActive(true);
}

// The view returned is still an inactive child of the pool. The caller must move it out or
// activate it before asking again, or it would get the same one.
TrayVisual& ColorTraySystem::GetTrayFromPool() {
    for (Node* idle : _trayPool->Children()) {
        if (!idle->IsActive())
            return idle->GetOrAdd<TrayVisual>();
    }
    Node& copy = _trayPrefab->Instantiate(_trayPool);
    copy.SetActive(false);
    ++_amountTrayInPool;
    return copy.GetOrAdd<TrayVisual>();
}

void ColorTraySystem::BackToTrayPool(const ColorTray& tray) {
    if (TrayVisual* visual = tray.Visual())
        BackToTrayPool(*visual);
}

void ColorTraySystem::BackToTrayPool(TrayVisual& visual) {
    // `GetTrayFromPool` takes only inactive children, so a view left active here would never be
    // used again.
    visual.GetNode().SetActive(false);
    visual.CleanTapeSlotTransforms();
    visual.Release();
    visual.GetNode().SetParent(_trayPool, engine::Keep::LocalPose);
}

void ColorTraySystem::LocalDestroyGO(Node& node) {
    node.SetActive(false);
    node.SetParent(_destroyTrans, engine::Keep::LocalPose);
    node.Destroy();
}

// The first mapping for the colour wins; a colour without one gives null.
engine::Asset<engine::Material> ColorTraySystem::GetMaterialForColor(TapeColorName color) const {
    const auto mapping = std::ranges::find(_colorMaterials, color, &ColorMaterialMapping::color);
    return mapping != _colorMaterials.end() ? mapping->material : nullptr;
}

} // namespace peelbox
