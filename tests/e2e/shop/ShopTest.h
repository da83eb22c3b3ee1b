#pragma once

#include "e2e/screens/ScreensTest.h"

namespace peelbox {

/// Finds its way through the shop's list, in which many buttons bear the same name.
class ShopTest : public ScreensTest {
protected:
    void OpenShopPage();
    void OpenShopOverLevel();

    /// Where a tap reaches a button within the node of that name.
    std::optional<engine::Vec2> ButtonIn(std::string_view entry) const;
    /// Drags the list until the entry's button is in reach, and answers where it is.
    engine::Vec2 Reach(std::string_view entry);
    void Buy(std::string_view entry) { game.Tap(Reach(entry)); }
    /// Closes "PurchaseSuccess".
    void Confirm();

    /// Waits for the coins to land; then the profile and every counter must hold that many.
    void ExpectBalance(int coins);
    /// As when the process is killed.
    void KillAndRestart();
};

} // namespace peelbox
