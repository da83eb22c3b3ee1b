/*
 * Names the game's events and sends them on by two paths. Tracking events go to `FirebaseManager`
 * when it has an instance and otherwise to the log, while attribution events go straight to the
 * log through `PushAFEvent`. Two of the attribution events also keep stored counters, which limit
 * how often they are reported.
 */
#include "game/services/analytics/SDKManager.h"

#include "engine/assets/Registration.h"
#include "game/services/QMUtils.h"
#include "game/services/remote/FirebaseManager.h"
#include "game/services/remote/QMData.h"

namespace peelbox {
namespace {

constexpr int ReportedRepeats = 20;

// Stores the raised count before returning it, so a call counts even when its event is then held
// back. Adding 1.0 makes the sum a double, which keeps the addition itself from overflowing an
// int.
int Advance(const StoredSetting<int>& counter) {
    const int count = engine::TruncateToInt(counter() + 1.0);
    counter.Set(count);
    return count;
}

// Pairs come out in key order, since the map is sorted, not in the order they were given: a=1 and
// b=2 become "[a, 1], [b, 2]". An empty map gives an empty text.
std::string Describe(const std::map<std::string, std::string>& values) {
    std::string text;
    for (const auto& [key, value] : values)
        text += fmt::format("{}[{}, {}]", text.empty() ? "" : ", ", key, value);
    return text;
}

} // namespace

ENGINE_COMPONENT(SDKManager);

void SDKManager::AddTrackingEvent(const std::string& name) {
    if (FirebaseManager* manager = FirebaseManager::TryGetInstance())
        manager->LogEvent(name);
    else
        engine::LogInfo("{}", name);
}

void SDKManager::AddTrackingEvent(const std::string& name, const AnalyticsEventParameters& parameters) {
    if (FirebaseManager* manager = FirebaseManager::TryGetInstance())
        manager->LogEvent(name, parameters);
    else
        engine::LogInfo("{}", DescribeEvent(name, parameters));
}

void SDKManager::AddTrackingEventTime(const std::string& name, double seconds) {
    if (FirebaseManager* manager = FirebaseManager::TryGetInstance())
        manager->LogTime(name, seconds);
    else
        engine::LogInfo("{} {}", name, seconds);
}

void SDKManager::PushAFEvent(std::string_view name, const std::map<std::string, std::string>& values) {
    engine::LogInfo("{}{}{}", name, values.empty() ? "" : " ", Describe(values));
}

void SDKManager::PushStartLevelFirebase(int level) {
    // Pads to at least three digits: level 7 gives "start_level_007", and level 1234 keeps all
    // four.
    AddTrackingEvent(fmt::format("start_level_{:03}", level));
}

void SDKManager::PushWinLevelFirebase(int level) {
    AddTrackingEvent(fmt::format("win_level_{:03}", level));
}

void SDKManager::PushCompletedLevelAF(int level) {
    // Level 0 and below send nothing. The number is not padded here, so level 7 gives
    // "completed_level_7".
    if (level > 0)
        PushAFEvent(fmt::format("completed_level_{}", level));
}

void SDKManager::PushAFEventCompletedCheckpoint(int index) {
    PushAFEvent("level_pass", {{"level", std::to_string(index)}});
    engine::LogInfo("[level_pass {}]", index);
}

void SDKManager::PushAFEventAchieved(int level) {
    // The 20th call stores 20 and still reports; the 21st stores 21 and stops here.
    if (Advance(QMData::AFArchievedLevel) > ReportedRepeats)
        return;
    const std::map<std::string, std::string> values{{"level", std::to_string(level)}};
    PushAFEvent("af_achieved_level", values);
    engine::LogInfo("[af_achieved_level {}]", Describe(values));
}

void SDKManager::LogAFInterDisplayedTime() {
    // The count is part of the event's name, so the third call sends "af_inter_displayed_time 3".
    if (const int count = Advance(QMData::AFInterDisplayedTime); count <= ReportedRepeats)
        PushAFEvent(fmt::format("af_inter_displayed_time {}", count));
}

void SDKManager::OnWake() {
    GetNode().KeepAcrossScenes();
    QMUtils::Log("Tracking created");
}

void SDKManager::OnStart() {
    QMUtils::Log("Tracking started");
    QMUtils::Log("Attribution events go to the log");
}

} // namespace peelbox
