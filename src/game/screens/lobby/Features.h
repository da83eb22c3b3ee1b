#pragma once

#include "engine/core/Callbacks.h"
#include "game/framework/Singleton.h"

namespace peelbox {

/// Something that the home screen may offer of its own accord.
class IFeature {
public:
    /// Runs `onClose` when its popup has closed, or at once when none is due.
    virtual void CheckFeature(engine::Action onClose) = 0;

protected:
    ~IFeature() = default;
};

/// A feature that is one popup, due at exactly one level. `T` is the deriving class.
template <class T>
class PopupFeature : public Singleton<T>, public IFeature {
public:
    /// As last checked.
    bool IsUnlocked() const { return _isUnlocked; }
    void CheckUnlock() { _isUnlocked = IsDue(); }

    void CheckFeature(engine::Action onClose) override {
        CheckUnlock();
        if (_isUnlocked)
            OpenPopup(std::move(onClose));
        else
            engine::CallIfSet(onClose);
    }

private:
    virtual bool IsDue() const = 0;
    virtual void OpenPopup(engine::Action onClose) = 0;

    bool _isUnlocked = false;
};

class SpecialDealsFeature : public PopupFeature<SpecialDealsFeature> {
    bool IsDue() const override;
    void OpenPopup(engine::Action onClose) override;
};

class NoAdsFeature : public PopupFeature<NoAdsFeature> {
    bool IsDue() const override;
    void OpenPopup(engine::Action onClose) override;
};

/// Asks again on every visit at its level, also when the player has rated the game.
class RatingFeature : public PopupFeature<RatingFeature> {
    bool IsDue() const override;
    void OpenPopup(engine::Action onClose) override;
};

} // namespace peelbox
