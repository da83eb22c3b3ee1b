/*
 * Keeps tracking events in queues until the network is reachable, then writes them to the log and
 * announces the remote settings as fetched. `OnStart` loads the settings asset and, unless the
 * bootstrap flag is set, starts a routine that waits for the network, raises `_isReady`, flushes
 * the queues and completes the fetch. The logging methods branch on `_isReady`, which makes that
 * flag the switch between queueing and logging.
 */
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
    QMUtils::Log("There is no server to ask, so the stored values stand");
    CompleteFetch();
}

void FirebaseManager::CompleteFetch() {
    QMUtils::Log("Fetch completed");
    QMUtils::Log("Stored values activated");
    // Set before the signal, so that a listener asking `IsFetchRemoteConfigDone` already gets
    // true. Nothing guards against a repeat: a second fetch emits the signal again.
    _isFetchRemoteConfigDone = true;
    _onRemoteConfigFetched.Emit(true);
    QMUtils::Log("GetRemoteConfig");
    QMUtils::Log(fmt::format("{} settings listed", _remoteConfig ? _remoteConfig->data.size() : 0));
    QMUtils::Log("Remote settings are ready");
}

engine::Routine FirebaseManager::FetchDataAsync() {
    FetchRemoteData();
    co_return;
}

// Plain names wait in a vector, so duplicates survive in order: three early calls with one name
// give three log lines later, where the keyed queues would keep one entry.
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
        _queuedParameters[name] = parameters;
}

void FirebaseManager::LogTime(const std::string& name, double seconds) {
    if (!_isReady) {
        _queuedTimes[name] = seconds;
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
    // The signal goes out only once a `DataBucket` exists, so its listeners can rely on the
    // instance being there at that moment.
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

// The newcomer wins: an earlier instance is told to destroy its node before the base class handles
// this wake-up. Events the earlier one had queued are not carried over.
void FirebaseManager::OnWake() {
    if (FirebaseManager* earlier = TryGetInstance(); earlier && earlier != this)
        earlier->GetNode().Destroy();
    Singleton::OnWake();
    // Detached first, so that the node kept across scenes no longer hangs under a parent.
    GetNode().SetParent(nullptr);
    GetNode().KeepAcrossScenes();
    QMUtils::Log("Remote settings created");
}

void FirebaseManager::OnStart() {
    // Readiness granted through `SetIsReady` before the start is withdrawn here.
    _isReady = false;
    // Without the asset the manager still runs, but `GetRemoteConfigData` answers null for every
    // key.
    _remoteConfig = engine::Resources().Load<QMRemoteConfig>(RemoteConfigPath);
    if (_remoteConfig)
        QMUtils::Log(fmt::format("{} loaded", RemoteConfigPath));
    else
        QMUtils::Log(fmt::format("{} is missing", RemoteConfigPath), engine::LogLevel::Warning);

    QMUtils::Log("CheckPostNotificationRequest");
    QMUtils::Log("Skipping Android notification permission flow");
    MarkNotificationPermissionRequested();
    QMUtils::Log("Remote settings started");

    if (_useBootstrapSystem)
        QMUtils::Log("Using bootstrap system");
    else
        StartRoutine(InitializeWhenReachable());
}

engine::Routine FirebaseManager::InitializeWhenReachable() {
    co_await engine::Until([] { return engine::GetDevices().network.IsReachable(); });
    QMUtils::Log("Internet connected!");
    // Must come before the flush. `FlushQueues` replays through the public logging methods, and
    // while the flag is false those would append to `_queuedNames` during the loop over it.
    _isReady = true;
    QMUtils::Log("Event log is ready");
    FlushQueues();
    QMUtils::Log("Start Logging Event");
    QMUtils::Log("Setting defaults");
    QMUtils::Log("Defaults come from the settings asset");
    QMUtils::Log("Setting the analytics time-out");
    QMUtils::Log("An analytics period lasts the whole run");
    co_await FetchDataAsync();
    QMUtils::Log("FetchDataAsync called");
}

// Replays queue by queue, not in the order of the calls: a time logged before a plain name comes
// out after it. Emptying the queues at the end keeps a later flush from repeating them.
void FirebaseManager::FlushQueues() {
    for (const std::string& name : _queuedNames)
        LogEvent(name);
    for (const auto& [name, parameters] : _queuedParameters.Entries())
        LogEvent(name, parameters);
    for (const auto& [name, seconds] : _queuedTimes.Entries())
        LogTime(name, seconds);
    _queuedNames.clear();
    _queuedParameters = {};
    _queuedTimes = {};
}

} // namespace peelbox
