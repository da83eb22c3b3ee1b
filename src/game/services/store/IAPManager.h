#pragma once

#include "game/framework/Singleton.h"
#include "game/services/store/StoreService.h"

namespace peelbox {

struct EvLoadData;

/// The wrapper around the in-app store. The game never opens the connection, so the shop shows its own prices and
/// grants what is bought itself.
class IAPManager : public PersistentSingleton<IAPManager>, public StoreListener {
public:
    bool IsInitialized() const { return _isInitialized; }
    bool IsStoreInitialized() const { return _catalogue.has_value(); }
    /// Each opens the connection, unless it is open.
    void InitializePurchasing();
    void InitializePurchasingIfNeeded() { InitializePurchasing(); }
    void Initialize() { InitializePurchasing(); }
    /// For a bus subscription that opens it once the game's data is there.
    void OnLoadDataSuccess(const EvLoadData&) { InitializePurchasing(); }

    /// The price text with `discountRate` percent off; nothing, quietly, when the store has no price for the product.
    std::optional<std::string> TryGetProductPrice(std::string_view productId, int discountRate) const;
    const Product* TryGetProduct(std::string_view productId) const;

    /// These log what they cannot find, and answer null or the empty text.
    const Product* GetProduct(std::string_view productId) const;
    std::string GetProductPrice(std::string_view productId, int discountRate) const;
    std::string GetProductOldPrice(std::string_view productId, float saleOffPercent) const;
    std::string GetProductTitle(std::string_view productId) const;

    /// Grants the product at once, so it cannot fail.
    void BuyProduct(std::string_view productId, const engine::Action& onSuccess);
    /// Always answers false.
    void RestorePurchases(const std::function<void(bool)>& callback);

    void OnInitialized(std::vector<Product> catalogue) override;
    void OnInitializeFailed(InitializationFailure reason, std::string_view message) override;
    void OnPurchaseFailed(const Product& product, PurchaseFailure reason, std::string_view message) override;
    bool ProcessPurchase(const Product& product) override;

private:
    const ProductMetadata* GetMetadata(std::string_view productId, std::string_view operation) const;

    std::optional<std::vector<Product>> _catalogue;
    bool _isInitialized = false;
};

} // namespace peelbox
