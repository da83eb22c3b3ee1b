#pragma once

#include "engine/scene/Component.h"

namespace peelbox {

/// A coin counter on some screen, as the `DataManager` sees it when it chooses where granted coins fly.
class CoinBar : public engine::Component {
public:
    virtual bool IsPreferredCoinAttractTarget() const = 0;
    virtual bool CanPlayCoinAttractAnimation() const = 0;
    /// Every bar is told; coins fly from `source` to the one that `isChosen`.
    virtual void OnAttractCoin(bool isChosen, engine::Node* source) = 0;
};

} // namespace peelbox
