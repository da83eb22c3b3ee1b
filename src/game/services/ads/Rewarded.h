#pragma once

#include "engine/scene/Component.h"
#include "game/services/ads/AdPlacement.h"

#include <vector>

namespace peelbox {

struct AdEvent;

/// The wrapper for rewarded adverts, which grants every reward at once.
class Rewarded : public engine::Component {
public:
    void InitializeRewardedAds();
    void ShowRewarded(AdCallback callback, std::string_view placement);
    /// Runs the pending callback, at most once.
    void InvokeCallBack(bool success);

    bool IsRewardGranted() const { return _isRewardGranted; }
    bool BidFloorEnabled() const { return _bidFloorEnabled; }
    /// The loads that have failed since the last one that did not.
    int RetryCount() const { return _retryCount; }

private:
    void OnAdEvent(const AdEvent& event);
    void Grant();
    void Load();

    AdCallback _callback;
    /// Tried in turn while loads fail.
    std::vector<std::string> _unitIds;
    std::size_t _unitIndex = 0;
    int _retryCount = 0;
    bool _isRewardGranted = false;
    bool _bidFloorEnabled = false;
};

} // namespace peelbox
