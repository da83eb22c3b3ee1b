#pragma once

#include "game/services/QMSingleton.h"
#include "game/services/analytics/AnalyticsEventParameter.h"

#include <map>

namespace peelbox {

/// Turns what happens in the game into tracking and attribution events, which end as lines in the log.
class SDKManager : public QMSingleton<SDKManager> {
public:
    static void AddTrackingEvent(const std::string& name);
    static void AddTrackingEvent(const std::string& name, const AnalyticsEventParameters& parameters);
    static void AddTrackingEventTime(const std::string& name, double seconds);
    /// An attribution event.
    static void PushAFEvent(std::string_view name, const std::map<std::string, std::string>& values = {});

    void PushStartLevelFirebase(int level);
    void PushWinLevelFirebase(int level);
    void PushCompletedLevelAF(int level);
    void PushAFEventCompletedCheckpoint(int index);
    /// These two count every call on the device, and report only the first twenty.
    void PushAFEventAchieved(int level);
    void LogAFInterDisplayedTime();

private:
    void OnWake() override;
    void OnStart() override;
};

} // namespace peelbox
