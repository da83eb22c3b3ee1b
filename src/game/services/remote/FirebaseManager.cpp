#include "game/services/remote/FirebaseManager.h"

#include "engine/assets/Registration.h"
#include "engine/device/KeyValueStore.h"
#include "engine/device/Network.h"
#include "game/services/QMUtils.h"
#include "game/services/analytics/DataBucket.h"

namespace peelbox {
namespace {

constexpr std::string_view RemoteConfigPath = "QM_RemoteConfig";
constexpr std::array SessionMarks{2, 5, 10, 15, 20, 30};

template <class Value>
void Put(std::vector<std::pair<std::string, Value>>& queue, const std::string& name, const Value& value) {
    const auto entry = std::ranges::find(queue, name, &std::pair<std::string, Value>::first);
    if (entry != queue.end())
        entry->second = value;
    else
        queue.emplace_back(name, value);
}

void MarkNotificationPermissionRequested() {
    engine::Store().SetInt("requested_notification_permission", 1);
}

} // namespace

ENGINE_COMPONENT(FirebaseManager);

const RemoteConfigData* FirebaseManager::GetRemoteConfigData(std::string_view key) const {
    return _remoteConfig ? _remoteConfig->Find(key) : nullptr;
}

void FirebaseManager::FetchRemoteData() {
    QMUtils::Log("Fetching data...");
    _isFetchRemoteConfigDone = true;
    _onRemoteConfigFetched.Emit(true);
    QMUtils::Log("GetRemoteConfig");
}

engine::Routine FirebaseManager::FetchDataAsync() {
    FetchRemoteData();
    co_return;
}

void FirebaseManager::LogEvent(const std::string& name) {
    if (_isReady)
        QMUtils::Log(name);
    else
        _queuedNames.push_back(name);
}

void FirebaseManager::LogEvent(const std::string& name, const AnalyticsEventParameters& parameters) {
    if (_isReady)
        QMUtils::Log(DescribeEvent(name, parameters));
    else
        Put(_queuedParameters, name, parameters);
}

void FirebaseManager::LogTime(const std::string& name, double seconds) {
    if (!_isReady) {
        Put(_queuedTimes, name, seconds);
        return;
    }
    QMUtils::Log(name);
    QMUtils::Log(fmt::format("{} s", seconds));
}

engine::Routine FirebaseManager::LogSession() {
    int elapsed = 0;
    for (const int mark : SessionMarks) {
        co_await engine::Seconds(static_cast<float>(mark - std::exchange(elapsed, mark)));
        LogEvent(fmt::format("{}m", mark));
    }
}

engine::Routine FirebaseManager::WaitDataBucketInit() {
    co_await engine::Until(DataBucket::HasInstance);
    _onFbInitSuccessForDataBucket.Emit();
    QMUtils::Log("DataBucket initialized");
}

engine::Routine FirebaseManager::NotificationRequestCorou() {
    co_await engine::NextFrame();
    QMUtils::Log("NotificationRequest");
    QMUtils::Log("Android notification permission request disabled");
    MarkNotificationPermissionRequested();
}

void FirebaseManager::OnTokenReceived() {
    QMUtils::Log("Messaging token received");
}

void FirebaseManager::OnMessageReceived(const std::optional<std::string>& message) {
    QMUtils::Log("Message Received: " + message.value_or("null"));
}

void FirebaseManager::ReceivedNotification() {
    QMUtils::Log("Notification received");
}

void FirebaseManager::OnWake() {
    PersistentSingleton::OnWake();
    QMUtils::Log("Remote settings created");
}

void FirebaseManager::OnStart() {
    _isReady = false;
    _remoteConfig = engine::Resources().Load<QMRemoteConfig>(RemoteConfigPath);
    if (_remoteConfig)
        QMUtils::Log(fmt::format("{} loaded", RemoteConfigPath));
    else
        QMUtils::Log(fmt::format("{} is missing", RemoteConfigPath), engine::LogLevel::Warning);

    QMUtils::Log("CheckPostNotificationRequest");
    QMUtils::Log("Skipping Android notification permission flow");
    MarkNotificationPermissionRequested();

    if (_useBootstrapSystem)
        QMUtils::Log("Using bootstrap system");
    else
        StartRoutine(InitializeWhenReachable());
}

engine::Routine FirebaseManager::InitializeWhenReachable() {
    co_await engine::Until([] { return engine::GetDevices().network.IsReachable(); });
    QMUtils::Log("Internet connected!");
    _isReady = true;
    FlushQueues();
    QMUtils::Log("Start Logging Event");
    co_await FetchDataAsync();
    QMUtils::Log("FetchDataAsync called");
}

void FirebaseManager::FlushQueues() {
    for (const std::string& name : std::exchange(_queuedNames, {}))
        LogEvent(name);
    for (const auto& [name, parameters] : std::exchange(_queuedParameters, {}))
        LogEvent(name, parameters);
    for (const auto& [name, seconds] : std::exchange(_queuedTimes, {}))
        LogTime(name, seconds);
}

} // namespace peelbox
