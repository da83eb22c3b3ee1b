/*
 * Plays a particle coin effect and counts a label up to the player's balance. `SetData` spawns the
 * effect and hands its particles to the attractor, and each arrival then comes in through
 * `Attractor`. The first arrival starts the count, while later ones only add haptics and sound.
 */
#include "game/screens/counters/UIAttractor.h"

#include "engine/animation/ParticleAttractor.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/assets/Registration.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/tween/NodeTweens.h"
#include "engine/ui/text/Text.h"
#include "game/data/TimeManager.h"
#include "game/data/profile/UserInfo.h"
#include "game/feedback/Feedback.h"
#include "game/feedback/sound/SoundManager.h"

namespace peelbox {

using namespace engine;

ENGINE_COMPONENT(UIAttractor);

namespace {

constexpr float SwollenScale = 1.2f;

} // namespace

void UIAttractor::SetData(const Node& source) {
    if (_fxCoinPf) {
        Node& effect = _fxCoinPf->Instantiate(&GetNode());
        effect.SetPosition(source.Position());
        if (auto* particles = _attractor ? effect.FindInChildren<ParticleSystem>() : nullptr)
            _attractor->AddSystem(particles);
    }
    // `CountUp` leaves the icon at 1.2, so each new effect starts it from 1 again.
    _tween.Kill();
    if (_iconCoin)
        _iconCoin->SetLocalScale(1);
}

void UIAttractor::Attractor() {
    PlayHaptic(HapticPatternType::ResourceCollected);
    PlayVariedSound("sfx_coin_touch");
    if (_fxCoin)
        _fxCoin->SetActive(true);
    // The swelling lasts as long as the count, so an active tween means that a count is under way
    // and must not be restarted.
    if (_coinLb && !_tween.IsActive())
        CountUp(ShownNumber(*_coinLb, '.'), UserInfo::Instance().Coin());
}

void UIAttractor::OnWake() {
    if (_coinLb)
        _coinLb->SetText(std::to_string(UserInfo::Instance().Coin()));
    if (!SoundManager::HasInstance())
        LogWarning("UIAttractor could not preload coin SFX because SoundManager is not initialized.");
}

void UIAttractor::CountUp(int shown, int balance) {
    if (shown == balance)
        return;
    if (TimeManager* timers = TimeManager::TryGetInstance())
        timers->CountDown(*_coinLb, shown, balance, _attractDuration);
    else
        _coinLb->SetText(std::to_string(balance));
    if (_iconCoin)
        _tween = TweenScale(this, *_iconCoin, SwollenScale, _attractDuration);
}

// With '.' as separator "1.250" becomes "1250" and reads as 1250; text that is no number gives 0.
int ShownNumber(const Text& label, char separator) {
    std::string digits = label.GetText();
    std::erase(digits, separator);
    return ParseInt(digits).value_or(0);
}

} // namespace peelbox
