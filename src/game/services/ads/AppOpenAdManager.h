#pragma once

#include "game/framework/Singleton.h"
#include "game/services/ads/AdPlacement.h"

namespace peelbox {

/// The wrapper for the advert on returning to the game, which skips every one.
class AppOpenAdManager : public Singleton<AppOpenAdManager> {
public:
    void ShowAOAResume(const AdCallback& callback, std::string_view placement);

    bool IsAdAvailable() const { return false; }
    bool IsAdTimeValid() const { return false; }
};

} // namespace peelbox
