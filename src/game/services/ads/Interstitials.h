#pragma once

#include "engine/scene/Component.h"
#include "game/services/ads/AdPlacement.h"

namespace peelbox {

/// The wrapper for full-screen adverts, which skips every one.
class Interstitials : public engine::Component {
public:
    void ShowInterstitial(bool isResume, AdCallback callback, std::string_view placement);
    /// Runs the pending callback, at most once.
    void InvokeCallBack(bool success);

    bool IsPassDelay() const { return true; }
    bool IsPassRewardDelay() const { return true; }

private:
    AdCallback _callback;
};

} // namespace peelbox
