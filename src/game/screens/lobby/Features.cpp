/*
 * Decides when each lobby popup is due and opens it. The base class asks IsDue first and calls
 * OpenPopup only on a yes; the close action then travels into the popup, which runs it to let the
 * lobby queue go on.
 */
#include "game/screens/lobby/Features.h"

#include "engine/assets/Registration.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "game/data/profile/UserInfo.h"
#include "game/data/profile/UserLevelInfo.h"
#include "game/framework/Core.h"
#include "game/screens/lobby/RatingController.h"
#include "game/screens/shop/NoAdsController.h"
#include "game/screens/shop/SpecialDealsController.h"
#include "game/services/remote/QMData.h"

namespace peelbox {

using namespace engine;

ENGINE_COMPONENT(SpecialDealsFeature);
ENGINE_COMPONENT(NoAdsFeature);
ENGINE_COMPONENT(RatingFeature);

namespace {

bool IsAtLevel(std::string_view setting) {
    // The match is exact: with a setting of 10, the popup is due at level 10 but not at 9 or 11.
    return UserLevelInfo::Instance().Level() == QMData::GetIntData(setting);
}

template <class Popup>
void OpenOffer(Action onClose) {
    Core::Add<Popup>(Popup::NAME, [onClose = std::move(onClose)](Popup& popup) {
        popup.Init(IAPPlacement::IngamePopup, IAPTriggerTypeEnum::Popup);
        // The lambda is not mutable, so its captured action is const and the popup receives a
        // copy.
        popup.SetCloseAction(onClose);
    });
}

} // namespace

bool SpecialDealsFeature::IsDue() const {
    return QMData::GetBoolData("special_deal") && IsAtLevel("level_trigger_popup_special_bundle");
}

void SpecialDealsFeature::OpenPopup(Action onClose) {
    OpenOffer<SpecialDealsController>(std::move(onClose));
}

bool NoAdsFeature::IsDue() const {
    // Unlike the other two features, this one has no remote on/off switch; the profile's flag
    // rules it out instead.
    const bool isDue = !UserInfo::Instance().RemoveAdsBundle() && IsAtLevel("level_trigger_popup_noads");
    LogInfo("NoAds{}", BoolText(isDue));
    return isDue;
}

void NoAdsFeature::OpenPopup(Action onClose) {
    OpenOffer<NoAdsController>(std::move(onClose));
}

bool RatingFeature::IsDue() const {
    return QMData::GetBoolData("rating_popup") && IsAtLevel("show_rating_popup");
}

void RatingFeature::OpenPopup(Action onClose) {
    Core::Add<RatingController>(RatingController::NAME, [onClose = std::move(onClose)](RatingController& popup) {
        popup.SetCloseAction(onClose);
    });
}

} // namespace peelbox
