/*
 * Keeps the player's amounts and the clocks that refill or expire them. A change goes through
 * `SetResource`, which stores the amount, applies the limit, looks at the timers, tells listeners
 * and saves, in that order. The timer checks can credit units through `UpdateResource` and so
 * enter `SetResource` again, both directly and later from a countdown. Entries are therefore
 * looked up anew after such a call instead of being kept by reference.
 */
#include "game/data/DataManager.h"
#include "game/data/TimeManager.h"
#include "game/data/profile/Regeneration.h"
#include "game/data/profile/UserInfo.h"
#include "game/framework/Events.h"
#include "game/framework/TimeStamps.h"
#include "game/services/analytics/DataBucket.h"

namespace peelbox {

using namespace engine;

namespace {

/// A full resource does not regenerate, and keeps its clock fresh.
void CheckLimitResource(ID id, const ResourceItem& row, ResourceData& held) {
    const auto limit = static_cast<float>(row.limit);
    if (row.limit == ResourceItem::NoLimit || held.value < limit)
        return;
    // With a limit of 5, an amount of 7 stops the countdown and becomes 5, so no pending step is
    // credited to a full resource.
    if (TimeManager* timers = TimeManager::TryGetInstance())
        timers->StopCountDown(ToInt(id));
    held.value = limit;
    held.lastTimeBonus = GetTimeStamp();
}

} // namespace

ResourceData& UserInfo::Entry(ID id) {
    ResourceData* held = _resources.Find(ToInt(id));
    return held ? *held : _resources.FindOrAdd(ToInt(id), {.lastTimeBonus = GetTimeStamp()});
}

float UserInfo::GetResource(ID id) {
    return Entry(id).value;
}

int UserInfo::Count(ID id) {
    return TruncateToInt(GetResource(id));
}

void UserInfo::SetResource(ID id, float quantity, bool isUpdateUI) {
    const Asset<ResourceItem> row = FindResourceItem(id);
    ResourceData& held = Entry(id);
    // Spending one from a full bar starts a fresh interval.
    if (row && held.value == static_cast<float>(row->limit) && TruncateToInt(quantity) == row->limit - 1)
        held.lastTimeBonus = GetTimeStamp();
    quantity = quantity > 0 ? quantity : 0;
    held.value = quantity;
    if (id == ID::InfinityEnergy && quantity > 0)
        AddUnlimitedHours(held, quantity, GetTimeStamp());
    if (row)
        CheckLimitResource(id, *row, held);

    // This can run a nested `SetResource` that adds to the same entry, so it follows the cap, and
    // `held` is not used after it.
    CheckFreeBonus(id);
    if (isUpdateUI)
        Bus().Publish(EvResource{id, quantity});
    if (id != ID::RemoveAds && id != ID::RemoveAdsBundle && DataBucket::HasInstance())
        DataBucket::Instance().UpdateResource(id);
    SaveIfReady();
}

void UserInfo::UpdateResource(ID id, float change, bool isUpdateUI) {
    SetResource(id, GetResource(id) + change, isUpdateUI);
}

void UserInfo::SetCoin(int count) {
    if (count != Coin())
        SetResource(ID::Coin, static_cast<float>(count));
}

void UserInfo::SetEnergy(int count) {
    if (IsUnlimitedEnergy())
        return;
    const Asset<ResourceItem> row = FindResourceItem(ID::Energy);
    const bool isCapped = row && row->limit != ResourceItem::NoLimit;
    // With a limit of 5, a count of 7 goes in as 5, so the published event carries 5 as well.
    SetResource(ID::Energy, static_cast<float>(isCapped ? std::min(count, row->limit) : count));
}

bool UserInfo::IsUnlimitedEnergy() const {
    const ResourceData* held = _resources.Find(ToInt(ID::InfinityEnergy));
    // The end time is not compared with the clock. Unlimited energy counts as running until the
    // countdown from `CheckExpiry` sets this to 0.
    return held && held->finishTimeBonus > 0;
}

void UserInfo::CheckEnergy() {
    CheckFreeBonus(ID::Energy);
    CheckFreeBonus(ID::InfinityEnergy);
}

void UserInfo::CheckFreeBonus(ID id) {
    const DataManager* data = DataManager::TryGetInstance();
    const Asset<ResourceItem> row = data && data->IsDataLoaded() ? data->GetResourceItem(id) : nullptr;
    if (!row)
        return;
    CheckRegeneration(id, *row);
    CheckExpiry(id);
}

void UserInfo::CheckRegeneration(ID id, const ResourceItem& row) {
    if (row.duration < 1)
        return;
    const std::optional<Regeneration> due = Regenerate(row, Entry(id), GetTimeStamp());
    if (!due)
        return;
    // The clock moves before the credit, because `UpdateResource` leads back here and would
    // otherwise find the same time due again.
    Entry(id).lastTimeBonus = due->lastTimeBonus;
    if (due->amount >= 1) {
        UpdateResource(id, static_cast<float>(due->amount));
    } else if (due->secondsToWait > 0) {
        // Duration and bonus are copied, since the row may be gone when the countdown ends. The
        // clock moves by one whole step rather than to the present, so a late countdown loses no
        // time. The credit then runs `CheckFreeBonus` again, which can start the next countdown.
        const auto creditOneStep = [this, id, duration = row.duration, bonus = row.bonus] {
            Entry(id).lastTimeBonus += duration;
            UpdateResource(id, static_cast<float>(bonus));
        };
        TimeManager::Instance().StartCountDown(ToInt(id), static_cast<float>(due->secondsToWait), creditOneStep);
    }
}

void UserInfo::CheckExpiry(ID id) {
    const ResourceData* held = _resources.Find(ToInt(id));
    if (!held || held->finishTimeBonus <= 0)
        return;
    // With no time left, the countdown completes at once.
    const auto secondsLeft = static_cast<float>(RoundToInt(held->finishTimeBonus - GetTimeStamp()));
    TimeManager::Instance().StartCountDown(ToInt(id), secondsLeft, [this, id] { Entry(id).finishTimeBonus = 0; });
}

} // namespace peelbox
