#pragma once

#include "engine/scene/Component.h"
#include "game/framework/stack/IKeyBack.h"
#include "game/services/ads/AdPlacement.h"

namespace peelbox {

/// A second's pause before an interstitial. It stays open until whoever asked for it closes it.
class AdsBreakController : public engine::Component, public IKeyBack {
public:
    static constexpr const char* NAME = "AdsBreak";

    void Init(AdCallback callback, std::string placement);
    void OnKeyBack() override {}

private:
    void OnEnable() override;

    AdCallback _callback;
    std::string _placement;
};

} // namespace peelbox
