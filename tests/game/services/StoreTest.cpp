/*
 * Checks how IAPManager turns store prices and discounts into text, and what it answers when a
 * price is missing.
 */
#include "game/services/store/IAPManager.h"
#include "support/WorldTest.h"

namespace peelbox {
namespace {

using StoreTest = WorldTest;

TEST_F(StoreTest, WritesPricesInTheirOwnCurrency) {
    IAPManager& store = IAPManager::Instance();
    EXPECT_EQ(store.TryGetProductPrice("dollars", 0), std::nullopt);
    // Amounts are in millionths of the currency unit, so 4'990'000 is 4.99.
    store.OnInitialized({{"dollars", ProductMetadata{4'990'000, "USD"}},
                         {"euros", ProductMetadata{1'234'500'000, "EUR"}},
                         {"shells", ProductMetadata{4'990'000, "XXX"}},
                         {"unpriced"}});

    // 20 percent off 4.99 is 3.992, shown as $3.99. A negative discount counts as none, but one
    // above 100 gives a negative price. A currency without a known symbol shows the plain,
    // unrounded number.
    const std::tuple<const char*, int, std::optional<std::string>> cases[] = {
        {"dollars", 20, "$3.99"},   {"dollars", -5, "$4.99"}, {"dollars", 100, "$0.00"}, {"dollars", 200, "-$4.99"},
        {"euros", 0, "1.234,50 €"}, {"shells", 20, "3.992"},  {"unpriced", 0, {}},       {"", 0, {}},
    };
    for (const auto& [id, discount, price] : cases)
        EXPECT_EQ(store.TryGetProductPrice(id, discount), price) << id << " less " << discount;

    // The old price is worked backwards: 4.99 / (1 - 0.5) = 9.98. At 100 percent the divisor would
    // be zero, so the text is empty.
    EXPECT_EQ(store.GetProductOldPrice("dollars", 50), "$9.98");
    EXPECT_EQ(store.GetProductOldPrice("dollars", 100), "");
    EXPECT_EQ(store.GetProductOldPrice("unknown", 50), "");
    EXPECT_EQ(TakeErrors("product not found for unknown"), 1);
}

} // namespace
} // namespace peelbox
