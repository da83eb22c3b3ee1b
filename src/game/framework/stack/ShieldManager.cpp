/*
 * Keeps shields in one list for reuse, with the top one last. CreateShield takes an inactive
 * shield or instantiates the prefab, moves it to the end, colours it and shows it on request.
 * HideShield makes a shield available again by deactivating it when its fade ends. UpdateShield
 * binds a shield's touches to one screen, replacing the bindings of the screen before. The
 * transparent cover is separate from that list and is created on waking.
 */
#include "game/framework/stack/ShieldManager.h"

#include "engine/assets/Registration.h"
#include "engine/core/Lists.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/input/EventTrigger.h"
#include "game/framework/GeneralManager.h"
#include "game/framework/stack/IShieldBehavior.h"
#include "game/framework/stack/ScreenController.h"
#include "game/framework/stack/ScreenManager.h"
#include "game/framework/stack/UnscaledAnimation.h"

namespace peelbox {

using namespace engine;

ENGINE_COMPONENT(ShieldController);
ENGINE_COMPONENT(ShieldManager);

namespace {

constexpr const char* ShieldPrefabPath = "Prefabs/Shield";
constexpr const char* ShowClip = "ShieldShow";
constexpr const char* HideClip = "ShieldHide";

// Returning nullptr_t lets one statement log the error and give null as whichever pointer type the
// caller returns.
std::nullptr_t Fail(std::string_view error) {
    LogError("{}", error);
    return nullptr;
}

} // namespace

// Shields already made keep their tint until they are coloured again, and the tap setting reaches
// a shield at its next UpdateShield.
void ShieldManager::Setup(std::optional<Color> screenShieldColor, bool closeOnTappingShield) {
    _screenShieldColor = screenShieldColor.value_or(_screenShieldColor);
    _closeOnTappingShield = closeOnTappingShield;
}

void ShieldManager::SetScreenManager(ScreenManager* screenManager) {
    if (!screenManager)
        LogError("ScreenManager cannot be null");
    _screenManager = screenManager;
}

ShieldController* ShieldManager::CreateShield(bool showAfterCreate, float shieldAlpha) {
    ShieldController* shield = FindHiddenShield();
    if (!shield)
        shield = InstantiateShield();
    if (!shield)
        return nullptr;
    // A reused shield may sit anywhere in the list, and has to be last in it to be the one that
    // GetTopShield returns.
    MoveShieldToTop(*shield);
    UpdateShieldColor(*shield, shieldAlpha);
    // A shield that is not shown stays inactive, so another CreateShield before ShowShield could
    // hand out the same one.
    if (showAfterCreate)
        ShowShield(*shield);
    return shield;
}

void ShieldManager::ShowShield(ShieldController& shield) const {
    Node& node = shield.GetNode();
    auto* animation = node.Get<UnscaledAnimation>();
    // A fade-in under way goes on, as a restart would jump back to its first pose. During a
    // fade-out the clip name differs, so ShieldShow replaces it, along with the callback that
    // would have deactivated the node.
    if (node.IsActive() && animation && animation->IsPlaying() && animation->CurrentClipName() == ShowClip)
        return;
    node.SetActive(true);
    if (animation)
        animation->Play(ShowClip, AnimationSpeed());
}

void ShieldManager::HideShield(ShieldController& shield) const {
    Node& node = shield.GetNode();
    if (!node.IsActive())
        return;
    // Called again during the fade, this starts the fade over with a new callback, and the old one
    // is dropped.
    if (auto* animation = node.Get<UnscaledAnimation>())
        animation->Play(HideClip, AnimationSpeed(), [&node] { node.SetActive(false); });
    else
        LogError("Shield does not have UnscaledAnimation component");
}

void ShieldManager::UpdateShield(ShieldController& shield, Node& screen) const {
    UpdateShieldEvents(shield, screen);
    // A screen without a ScreenController leaves the shield's colour as it was.
    if (const auto* controller = screen.Get<ScreenController>())
        UpdateShieldColor(shield, controller->ShieldAlpha());
}

void ShieldManager::MoveShieldToTop(ShieldController& shield) {
    if (!RemoveFirst(_shieldList, &shield))
        return;
    _shieldList.emplace_back(&shield);
    shield.GetNode().SetAsLastSibling();
}

void ShieldManager::ShowAllShields() const {
    for (ShieldController* shield : _shieldList) {
        if (shield)
            ShowShield(*shield);
    }
}

// With no end callback the active nodes stay active, and FindHiddenShield passes them over. A
// HideShield still fading loses its callback here, so its shield stays active too.
void ShieldManager::HideAllShields() const {
    for (const ShieldController* shield : _shieldList) {
        if (auto* animation = shield ? shield->GetNode().Get<UnscaledAnimation>() : nullptr)
            animation->Play(HideClip, AnimationSpeed());
    }
}

void ShieldManager::DestroyAllShields() {
    // The list is emptied before the first node is destroyed, so code that runs during the loop
    // finds no old entries.
    for (const ShieldController* shield : std::exchange(_shieldList, {})) {
        if (shield)
            shield->GetNode().Destroy();
    }
}

void ShieldManager::OnShieldTap() const {
    if (_screenManager)
        _screenManager->Close(_screenManager->GetTopScreen());
    else
        LogError("ScreenManager is null");
}

void ShieldManager::OnWake() {
    Manager::OnWake();
    if (!General())
        LogError("GeneralManager not found in scene");
    _transparentTopShield = CreateTransparentTopShield();
    if (!_transparentTopShield)
        LogError("Failed to create transparent top shield");
}

Node* ShieldManager::CreateTransparentTopShield() const {
    const Asset<Template> prefab = Resources().Load<Template>("prefabs/TransparentShield");
    if (!prefab)
        return Fail("Failed to load transparent shield prefab");
    const RectTransform* container = General() ? General()->TopShieldContainer() : nullptr;
    if (!container)
        return Fail("TopShieldContainer is null");
    Node& node = prefab->Instantiate(&container->GetNode());
    auto* image = node.Get<Image>();
    // The instance is already in the container at this point, so it is destroyed before the
    // failure is reported.
    if (!image) {
        node.Destroy();
        return Fail("Transparent shield prefab does not have Image component");
    }
    node.SetName("Transparent Shield");
    image->SetColor(Transparent);
    node.SetActive(false);
    return &node;
}

ShieldController* ShieldManager::FindHiddenShield() const {
    for (ShieldController* shield : _shieldList) {
        // A shield being destroyed can still have a valid handle, hence the separate test.
        if (shield && !shield->IsDestroying() && !shield->GetNode().IsActive())
            return shield;
    }
    return nullptr;
}

ShieldController* ShieldManager::InstantiateShield() {
    const Asset<Template> prefab = Resources().Load<Template>(ShieldPrefabPath);
    if (!prefab)
        return Fail(std::string("Failed to load shield prefab from ") + ShieldPrefabPath);
    const RectTransform* container = General() ? General()->ScreenContainer() : nullptr;
    if (!container)
        return Fail("ScreenContainer is null");
    Node& node = prefab->Instantiate(&container->GetNode());
    auto* shield = node.Get<ShieldController>();
    if (!shield) {
        node.Destroy();
        return Fail("Shield prefab does not have ShieldController component");
    }
    node.SetName("Screen Shield");
    node.SetActive(false);
    return _shieldList.emplace_back(shield);
}

void ShieldManager::UpdateShieldColor(ShieldController& shield, float shieldAlpha) const {
    if (auto* image = shield.GetNode().Get<Image>())
        image->SetColor(shieldAlpha < 0 ? _screenShieldColor : _screenShieldColor.WithAlpha(shieldAlpha));
    else
        LogError("Shield does not have Image component");
}

void ShieldManager::UpdateShieldEvents(ShieldController& shield, Node& screen) const {
    auto& trigger = shield.GetNode().GetOrAdd<EventTrigger>();
    // Cleared before the behaviour is looked up, so a reused shield stops reporting to its former
    // screen even if the new one has no IShieldBehavior.
    trigger.Clicked().Clear();
    trigger.PointerUp().Clear();
    auto* behavior = screen.Get<IShieldBehavior>();
    if (!behavior)
        return;
    const auto tap = [behavior] { behavior->OnShieldTap(); };
    trigger.Clicked().Connect(&screen, tap);
    trigger.PointerUp().Connect(&screen, [behavior] { behavior->OnShieldRelease(); });
    // Closing is left to the screen, which hears of the tap once more.
    if (_closeOnTappingShield)
        trigger.Clicked().Connect(&screen, tap);
}

// Without a GeneralManager the speed is 0: time does not advance, so a clip of any length above 0
// stays at its first pose and its end callback does not run.
float ShieldManager::AnimationSpeed() const {
    return General() ? General()->AnimationSpeed() : 0;
}

} // namespace peelbox
