#pragma once

#include "game/data/CoinBar.h"

namespace peelbox {

/// Makes the coin counter on its node known to the `DataManager`, which chooses where granted coins fly.
class CoinBarUi : public CoinBar {
public:
    bool IsPreferredCoinAttractTarget() const override;
    bool CanPlayCoinAttractAnimation() const override;
    void OnAttractCoin(bool isChosen, engine::Node* source) override;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
};

} // namespace peelbox
