/*
 * Links the `DataManager` to the counter on the same node. The queries and the attract call pass
 * straight to that `UIResource`; without one the queries answer false and the call does nothing.
 */
#include "game/screens/counters/CoinBarUi.h"

#include "engine/assets/Registration.h"
#include "game/data/DataManager.h"
#include "game/screens/counters/UIResource.h"

namespace peelbox {

ENGINE_COMPONENT(CoinBarUi);

namespace {

void RebuildCoinBarCache() {
    if (DataManager* data = DataManager::TryGetInstance())
        data->GetListCoinUiActive();
}

} // namespace

bool CoinBarUi::IsPreferredCoinAttractTarget() const {
    const auto* counter = GetNode().Get<UIResource>();
    return counter && counter->IsPreferredCoinAttractTarget();
}

bool CoinBarUi::CanPlayCoinAttractAnimation() const {
    const auto* counter = GetNode().Get<UIResource>();
    return counter && counter->CanPlayCoinAttractAnimation();
}

void CoinBarUi::OnAttractCoin(bool isChosen, engine::Node* source) {
    if (auto* counter = GetNode().Get<UIResource>())
        counter->OnAttractorCoin(isChosen, source);
}

void CoinBarUi::OnEnable() {
    RebuildCoinBarCache();
}

// Each change in the bar's life asks the manager for its active list again; only the call counts,
// its result is dropped.
void CoinBarUi::OnDisable() {
    RebuildCoinBarCache();
}

void CoinBarUi::OnDestroy() {
    RebuildCoinBarCache();
}

} // namespace peelbox
