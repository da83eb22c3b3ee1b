/*
 * Binds a pooled view to a ColorTray and paints what that tray holds. Setup clears the last use,
 * takes the new tray and material, restores the size and then draws the locked or coloured look.
 * Release cuts the link in both directions before the view is used again. Clicks go to the tray
 * system, which picks the tray to offer for sale.
 */
#include "game/trays/TrayVisual.h"

#include "engine/assets/Registration.h"
#include "engine/core/Lists.h"
#include "engine/core/Log.h"
#include "engine/render/MeshRenderer.h"
#include "game/data/ID.h"
#include "game/framework/widgets/ListVFXController.h"
#include "game/framework/widgets/UIButton.h"
#include "game/level/GameManager.h"
#include "game/level/Showing.h"
#include "game/screens/notices/SimpleNotify.h"
#include "game/trays/ColorTraySystem.h"
#include "game/trays/TrayParts.h"
#include "game/trays/boosters/BuyBoosterController.h"

namespace peelbox {

ENGINE_COMPONENT(TrayVisual);

void TrayVisual::OnCreate() {
    const engine::Node& node = GetNode();
    // A template scaled to nearly 0 would make every later animation end invisible, so the default
    // of 1 stays. Only x is read; the tray is scaled evenly from it.
    if (node.LocalScale().x > 0.001f)
        _fixedSize = node.LocalScale().x;
    if (!_meshRenderer && node.ChildCount() > 0)
        _meshRenderer = node.Child(0).Get<engine::MeshRenderer>();
    BindClick(_myBtn, this, &TrayVisual::OnClickMyButton);
    Init();
}

void TrayVisual::OnEnable() {
    EnableButton();
}

void TrayVisual::OnDisable() {
    StopAnimations();
}

ColorTraySystem* TrayVisual::System() {
    GameManager* game = GameManager::TryGetInstance();
    return game ? game->GetColorTraySystem() : nullptr;
}

// Leaves the appear flag alone: StopAnimations clears that one, and PlayAppearAnimation sets it
// after calling this.
void TrayVisual::Init() {
    SetShown(_trayVFX, false);
    SetShown(_closeVFX, false);
    SetShown(_cap, false);
    _isPlayingCompleteAnim = false;
    _isTapeFromQueueToTray = false;
}

void TrayVisual::EnableButton() {
    if (_myBtn) {
        _myBtn->SetEnabled(true);
        _myBtn->SetInteractable(true);
    }
}

void TrayVisual::Setup(std::shared_ptr<ColorTray> tray, engine::Asset<engine::Material> colorMaterial,
                       bool playSpawnAnim, int index) {
    // Cleaning comes first, since tweens from the last use would go on writing the scale that is
    // set below.
    CleanTapeSlotTransforms();
    _currentTray = std::move(tray);
    _colorMaterial = std::move(colorMaterial);
    // Undoes the shrink to 0 with which a view leaves the row.
    GetNode().SetLocalScale(_fixedSize);
    UpdateVisual();
    if (playSpawnAnim)
        PlaySpawnAnimation(index);
}

void TrayVisual::CleanTapeSlotTransforms() {
    StopAnimations();
    Init();

    ColorTraySystem* system = System();
    for (const engine::Node* place : _tapeSlotTransforms) {
        if (!place)
            continue;
        // Walks a copy of the children, because removing a tape may change the node's own list
        // during the loop.
        for (engine::Node* tape : std::vector(place->Children())) {
            if (system)
                system->LocalDestroyGO(*tape);
            else
                tape->Destroy();
        }
    }
}

void TrayVisual::Release() {
    // The tray may already have been given another view, and that link must stay.
    if (_currentTray && _currentTray->Visual() == this)
        _currentTray->SetVisual(nullptr);
    _currentTray.reset();
}

int TrayVisual::CurrentTapeCount() const {
    return _currentTray ? _currentTray->CurrentTapeCount() : 0;
}

engine::Node* TrayVisual::GetNextAvailableSlot() const {
    // The tape count is the index of the next place: with 2 tapes it is the third one. With 3
    // tapes and three places the index is out of range, so the result is null.
    if (!_currentTray || !engine::IsValidIndex(_tapeSlotTransforms, CurrentTapeCount()))
        return nullptr;
    return _tapeSlotTransforms[CurrentTapeCount()];
}

void TrayVisual::UpdateVisual() {
    if (!_currentTray)
        return;
    _displayColor = _currentTray->Color();
    // A tray has no colour exactly when it shows as locked, so the colour alone decides which face
    // is drawn.
    _isLocked = !_displayColor;
    if (_displayColor)
        SetUnlockedState(*_displayColor);
    else
        SetLockedState();

    SetShown(_lockedGO, _isLocked);
    SetShown(_meshRenderer, !_isLocked);
    SetShown(_cap, false);
    _isPlayingCompleteAnim = false;
    _isTapeFromQueueToTray = false;
}

void TrayVisual::SetLockedState() {
    GetNode().SetName("Tray_Locked");
    if (_lockedGO && _lockedGO->ChildCount() > 0)
        UseOverlayCamera(&_lockedGO->Child(0));
    EnableButton();
}

void TrayVisual::SetUnlockedState(TapeColorName color) {
    GetNode().SetName(fmt::format("Tray_{}", engine::EnumName(color)));
    ApplyMaterial();
}

void TrayVisual::ApplyMaterial() {
    // Index 1 needs at least two materials; a body with fewer keeps its look.
    if (_meshRenderer && _colorMaterial && _meshRenderer->Materials().size() >= 2)
        _meshRenderer->SetMaterial(_colorMaterial, 1);
}

void TrayVisual::ApplyCapMaterial() {
    if (!_capMeshRenderer || !_colorMaterial)
        return;
    // A lid with one material gets only that one coloured, and one with three keeps its third.
    const int slots = std::min(2, engine::Count(_capMeshRenderer->Materials()));
    for (int slot = 0; slot < slots; ++slot)
        _capMeshRenderer->SetMaterial(_colorMaterial, slot);
}

void TrayVisual::PlayTrayVFX() {
    PlayEffect(_trayVFX);
}

void TrayVisual::OnClickMyButton() {
    ColorTraySystem* system = System();
    // Without a colour to give the tray, the purchase would open nothing.
    const bool canUnlock = system && system->CanUseUI() && system->FindColorWithMinSP();
    // The offer is for the first locked tray, while the click animation below plays on the tray
    // that was pressed.
    TrayVisual* firstLocked = canUnlock ? system->GetFirstLockedTray() : nullptr;
    if (!firstLocked) {
        ShowToast("暂时无法购买新托盘");
        return;
    }
    BuyBoosterController::Open(ID::UnlockTray, true, firstLocked);
    PlayClickAnim();
}

} // namespace peelbox
