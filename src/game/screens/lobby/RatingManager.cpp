/*
 * Runs the in-app review as a routine: request, wait a frame, launch, then save that the player
 * has reviewed. An error at either step ends the routine and opens the store page instead,
 * provided the network is reachable.
 */
#include "game/screens/lobby/RatingManager.h"

#include "engine/assets/Registration.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/device/Network.h"
#include "game/data/profile/UserInfo.h"
#include "game/data/profile/UserLevelInfo.h"
#include "game/data/save/DataPersistenceManager.h"
#include "game/services/remote/QMData.h"

namespace peelbox {

using namespace engine;

ENGINE_COMPONENT(RatingManager);

void RatingManager::MarkReviewed() {
    UserInfo::Instance().SetHasReviewed(true);
    DataPersistenceManager::SaveIfPresent();
}

void RatingManager::RequestReview() {
    // Logged ahead of the switch test, so a request that goes no further still leaves a trace.
    LogInfo("RequestReview: level={}, HasReviewed={}, IsRating={}", UserLevelInfo::Instance().Level(),
            BoolText(UserInfo::Instance().HasReviewed()), BoolText(QMData::IsRating()));
    if (QMData::IsRating())
        StartRoutine(Review());
}

Routine RatingManager::Review() {
    LogInfo("Requesting review flow");
    Host& host = GetDevices().host;
    // A failed request returns before the launch and before MarkReviewed, so this routine sets the
    // flag only when both steps report no error.
    if (const ReviewError error = host.RequestReview(); error != ReviewError::NoError) {
        HandleError("request failed", error);
        co_return;
    }
    // Gives control back to the engine for one frame between the two host calls.
    co_await NextFrame();
    if (const ReviewError error = host.LaunchReview(); error != ReviewError::NoError) {
        HandleError("launch failed", error);
        co_return;
    }
    MarkReviewed();
    LogInfo("Review completed");
}

void RatingManager::HandleError(std::string_view message, ReviewError error) {
    LogInfo("==> In app review: {} {}", message, EnumName(error));
    // Both failure paths meet here, whatever the error was.
    OpenPlayStorePage();
}

void RatingManager::OpenPlayStorePage() {
    if (!GetDevices().network.IsReachable()) {
        LogInfo("The store page was not opened: there is no network connection");
        return;
    }
    GetDevices().host.OpenStorePage();
    LogInfo("Opened the store page");
}

} // namespace peelbox
