/*
 * Works through a queue of lobby features so that their popups appear one at a time. CheckFeature
 * fills the queue from the lobby list, starts the first feature and sets a timer for the next
 * midnight. Each feature calls back into RunNext when it is done, until the queue is empty.
 */
#include "game/screens/lobby/FeatureManager.h"

#include "engine/assets/Registration.h"
#include "engine/core/Log.h"
#include "game/data/DataManager.h"
#include "game/framework/DelayedCalls.h"
#include "game/framework/TimeStamps.h"
#include "game/screens/lobby/Features.h"

namespace peelbox {

using namespace engine;

ENGINE_COMPONENT(FeatureManager);

namespace {

/// Null when the scene has none of that kind.
IFeature* FindFeature(FeatureType type) {
    switch (type) {
    case FeatureType::StarterPack: return SpecialDealsFeature::TryGetInstance();
    case FeatureType::NoAdsBundles: return NoAdsFeature::TryGetInstance();
    case FeatureType::Rating: return RatingFeature::TryGetInstance();
    default: return nullptr;
    }
}

} // namespace

void FeatureManager::CheckFeature() {
    // Sets the flag and reads its old value in one step, so a call during a run leaves the queue
    // alone.
    if (std::exchange(_isRunning, true))
        return;
    AddFeatures();
    RunNext();
    CheckNextDay();
}

void FeatureManager::AddFeatures() {
    _features.clear();
    const DataManager* data = DataManager::TryGetInstance();
    const LobbyPopup* popups = data ? data->GetLobbyPopup() : nullptr;
    if (!popups)
        return;
    for (const FeatureType type : popups->lobby) {
        LogInfo("Feature:{}", EnumName(type));
        if (IFeature* feature = FindFeature(type))
            _features.emplace_back(feature);
    }
    LogInfo("Added feature count: {}", _features.size());
}

void FeatureManager::RunNext() {
    if (_features.empty()) {
        // An empty or absent lobby list also ends here, so the run finishes at once.
        _isRunning = false;
        return;
    }
    const Handle<IFeature> feature = _features.front();
    // Removed before the call, because a feature with nothing due calls back at once and would
    // otherwise find itself at the front again.
    _features.pop_front();
    feature->CheckFeature(Guarded([this] { RunNext(); }));
}

void FeatureManager::CheckNextDay() {
    _waitReset.Stop();
    _waitReset =
        DelayCall(this, static_cast<float>(GetTimeStampNextMidNight() - GetTimeStamp()), [this] { CheckFeature(); });
}

} // namespace peelbox
