/*
 * Checks when local notifications fall due and how the app's pausing reaches them. The scheduler
 * writes its deliveries to the log, and the tests read the times from there while setting the
 * clock and its local offset by hand.
 */
#include "game/data/profile/UserInfo.h"
#include "game/data/sheets/Rows.h"
#include "game/feedback/notifications/AndroidLocalNotificationPlatform.h"
#include "game/feedback/notifications/LocalNotificationManager.h"
#include "game/feedback/notifications/NotificationManager.h"
#include "game/framework/Events.h"
#include "game/framework/TimeStamps.h"
#include "support/WorldTest.h"

namespace peelbox {
namespace {

using NotificationsTest = WorldTest;

TEST_F(NotificationsTest, ADailyNoticeIsFirstDueAtItsNextLocalTime) {
    LocalNotificationManager scheduler(std::make_unique<AndroidLocalNotificationPlatform>());
    // The clock starts at noon.
    devices.clock.localOffsetSeconds = -SecondsPerHour - 1;
    // Local time is 10:59:59, one second before the notice's hour, so it is still due today.
    scheduler.ScheduleFreeStuff();
    EXPECT_EQ(CountLogLines("deliveryTime=2026-01-01T11:00:00.0000000, interval=1.00:00:00, type=FreeStuff"), 1);
    devices.clock.Advance(1);
    // Now it is exactly 11:00:00. A due time has to lie ahead, so the notice moves to tomorrow.
    scheduler.ScheduleFreeStuff();
    EXPECT_EQ(CountLogLines("deliveryTime=2026-01-02T11:00:00.0000000"), 1);

    Notify notice;
    notice.interval = SecondsPerHour;
    scheduler.ScheduleRemindOpenGame(notice);
    // The notice names no hour and so falls on the next local midnight, with its own interval of
    // one hour.
    EXPECT_EQ(CountLogLines("deliveryTime=2026-01-02T00:00:00.0000000, interval=01:00:00, type=RemindOpen"), 1);

    // Exactly 300 seconds ahead still counts as too close.
    EXPECT_FALSE(LocalNotificationManager::IsNotTooCloseTime(GetTimeStamp() + 300));
    EXPECT_TRUE(LocalNotificationManager::IsNotTooCloseTime(GetTimeStamp() + 301));
}

TEST_F(NotificationsTest, LoadedDataMarksThePermissionAndOnlyASchedulerHearsOfAPause) {
    NotificationManager& manager = NotificationManager::Instance();
    for (const bool isLoaded : {false, true}) {
        engine::Bus().Publish(InitAdEvent{.loadDataCompleted = isLoaded});
        EXPECT_EQ(UserInfo::Instance().HasRequestedNotificationPermission(), isLoaded);
    }
    // This pause comes before there is a scheduler, so nothing is registered. The return that
    // follows finds one, and it clears.
    world->SetPaused(true);
    manager.SetScheduler(std::make_unique<LocalNotificationManager>(nullptr));
    world->SetPaused(false);
    EXPECT_EQ(CountLogLines("RegisterNotifications"), 0);
    EXPECT_EQ(CountLogLines("ClearNotifications"), 1);
}

} // namespace
} // namespace peelbox
