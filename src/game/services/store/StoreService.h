#pragma once

#include "engine/core/Describe.h"
#include "game/services/store/Price.h"

#include <vector>

namespace peelbox {

/// What the store says a product is called and costs, in the player's language and currency.
struct ProductMetadata {
    Micros localizedPrice = 0;
    std::string isoCurrencyCode;
    std::string localizedTitle;
};

struct Product {
    std::string id;
    std::optional<ProductMetadata> metadata;
};

enum class InitializationFailure { PurchasingUnavailable, NoProductsAvailable, AppNotKnown };
ENGINE_ENUM(InitializationFailure, PurchasingUnavailable, NoProductsAvailable, AppNotKnown)

enum class PurchaseFailure { PurchasingUnavailable, ProductUnavailable, UserCancelled, PaymentDeclined, Unknown };
ENGINE_ENUM(PurchaseFailure, PurchasingUnavailable, ProductUnavailable, UserCancelled, PaymentDeclined, Unknown)

/// Whoever the store answers to.
class StoreListener {
public:
    virtual ~StoreListener() = default;

    virtual void OnInitialized(std::vector<Product> catalogue) = 0;
    /// In both failures the message may be empty.
    virtual void OnInitializeFailed(InitializationFailure reason, std::string_view message) = 0;
    virtual void OnPurchaseFailed(const Product& product, PurchaseFailure reason, std::string_view message) = 0;
    /// True when the purchase is complete, so that the store need not deliver it again.
    virtual bool ProcessPurchase(const Product& product) = 0;
};

/// The world's in-app store. This one has nothing to sell; install another to have prices.
class StoreService {
public:
    virtual ~StoreService() = default;

    virtual void Initialize(StoreListener& listener) {
        listener.OnInitializeFailed(InitializationFailure::NoProductsAvailable, "");
    }
};

} // namespace peelbox
