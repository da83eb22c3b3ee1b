#pragma once

#include "engine/core/Signal.h"
#include "game/data/save/OrderedMap.h"
#include "game/framework/Singleton.h"
#include "game/services/analytics/AnalyticsEventParameter.h"
#include "game/services/remote/QMRemoteConfig.h"

namespace peelbox {

/// Owns the settings asset, says when the remote settings count as fetched, and holds tracking events back until then.
/// Nothing is downloaded or sent: a fetch ends at once with what the key-value store has. It outlives scenes, until a
/// later copy takes its place.
class FirebaseManager : public Singleton<FirebaseManager> {
public:
    /// Events are logged at once rather than queued.
    bool IsReady() const { return _isReady; }
    void SetIsReady(bool ready) { _isReady = ready; }
    bool IsFetchRemoteConfigDone() const { return _isFetchRemoteConfigDone; }
    void SetFetchRemoteConfigDone(bool done) { _isFetchRemoteConfigDone = done; }

    /// Null before the start, and for a key that the asset does not list.
    const RemoteConfigData* GetRemoteConfigData(std::string_view key) const;
    void FetchRemoteData();
    /// The same for a routine to await; it never waits.
    engine::Routine FetchDataAsync();

    void LogEvent(const std::string& name);
    /// While queued, the latest parameters or time of a name replace the earlier ones.
    void LogEvent(const std::string& name, const AnalyticsEventParameters& parameters);
    void LogTime(const std::string& name, double seconds);

    /// Reports how long the player has stayed.
    engine::Routine LogSession();
    engine::Routine WaitDataBucketInit();
    engine::Routine NotificationRequestCorou();
    void OnTokenReceived();
    void OnMessageReceived(const std::optional<std::string>& message);
    void ReceivedNotification();

    /// With whether the fetch succeeded.
    engine::Signal<bool>& OnRemoteConfigFetched() { return _onRemoteConfigFetched; }
    engine::Signal<>& OnFbInitSuccessForDataBucket() { return _onFbInitSuccessForDataBucket; }

private:
    void OnWake() override;
    void OnStart() override;
    engine::Routine InitializeWhenReachable();
    void FlushQueues();
    void CompleteFetch();

    /// Leaves readiness and the fetch to the boot services.
    bool _useBootstrapSystem = false;

    engine::Asset<QMRemoteConfig> _remoteConfig;
    bool _isReady = false;
    bool _isFetchRemoteConfigDone = false;
    std::vector<std::string> _queuedNames;
    OrderedMap<std::string, AnalyticsEventParameters> _queuedParameters;
    OrderedMap<std::string, double> _queuedTimes;
    engine::Signal<bool> _onRemoteConfigFetched;
    engine::Signal<> _onFbInitSuccessForDataBucket;

    ENGINE_FIELDS(FirebaseManager, Singleton<FirebaseManager>, _useBootstrapSystem)
};

} // namespace peelbox
