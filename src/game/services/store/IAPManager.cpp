/*
 * Answers price and title questions from a catalogue that the store service delivers, and grants
 * purchases without consulting it. `InitializePurchasing` hands this object to the service as its
 * listener, and the outcome comes back through `OnInitialized` or `OnInitializeFailed`. Until a
 * catalogue has arrived, lookups come back empty.
 */
#include "game/services/store/IAPManager.h"

#include "engine/assets/Registration.h"
#include "engine/core/Callbacks.h"
#include "engine/core/Log.h"
#include "engine/device/Host.h"

#include <algorithm>

namespace peelbox {

ENGINE_COMPONENT(IAPManager);

void IAPManager::InitializePurchasing() {
    // Tests for the catalogue, not `_isInitialized`. A failed first attempt leaves no catalogue,
    // so a later call tries again.
    if (!IsStoreInitialized())
        engine::Service<StoreService>().Initialize(*this);
}

std::optional<std::string> IAPManager::TryGetProductPrice(std::string_view productId, int discountRate) const {
    const Product* product = TryGetProduct(productId);
    if (!product || !product->metadata)
        return std::nullopt;
    // The discount is taken on the exact amount and rounding waits for the formatting: 4990000 in
    // USD at 20 percent becomes 3992000, shown as "$3.99".
    return FormatPrice(DiscountedPrice(product->metadata->localizedPrice, discountRate),
                       product->metadata->isoCurrencyCode);
}

const Product* IAPManager::TryGetProduct(std::string_view productId) const {
    if (productId.empty() || !_catalogue)
        return nullptr;
    // The pointer returned aims into `_catalogue`, so callers must not keep it past the next
    // `OnInitialized`, which replaces the vector.
    const auto product = std::ranges::find(*_catalogue, productId, &Product::id);
    return product != _catalogue->end() ? &*product : nullptr;
}

// Logs only a missing catalogue. An unknown id gives a plain null, which `GetMetadata` then
// reports.
const Product* IAPManager::GetProduct(std::string_view productId) const {
    if (!_catalogue)
        engine::LogError("IAPManager: GetProduct - controller is null");
    return TryGetProduct(productId);
}

std::string IAPManager::GetProductPrice(std::string_view productId, int discountRate) const {
    const std::optional<std::string> price = TryGetProductPrice(productId, discountRate);
    if (!price)
        engine::LogWarning("IAPManager: GetProductPrice - product not available for {}", productId);
    return price.value_or("");
}

// The test for 100 also keeps `PriceBeforeSale` from dividing by zero.
std::string IAPManager::GetProductOldPrice(std::string_view productId, float saleOffPercent) const {
    const ProductMetadata* metadata = GetMetadata(productId, "GetProductOldPrice");
    // What is given away says nothing of what it used to cost.
    if (!metadata || saleOffPercent == 100)
        return "";
    return FormatPrice(PriceBeforeSale(metadata->localizedPrice, saleOffPercent), metadata->isoCurrencyCode);
}

std::string IAPManager::GetProductTitle(std::string_view productId) const {
    const ProductMetadata* metadata = GetMetadata(productId, "GetProductTitle");
    return metadata ? metadata->localizedTitle : "";
}

// The id is only logged, never looked up, so this works without a catalogue. `onSuccess` runs
// before the method returns.
void IAPManager::BuyProduct(std::string_view productId, const engine::Action& onSuccess) {
    engine::LogInfo("IAPManager: granting product locally {}", productId);
    engine::CallIfSet(onSuccess);
}

void IAPManager::RestorePurchases(const std::function<void(bool)>& callback) {
    // Read once before the callback, which might open the store, so that both log lines speak of
    // the same state.
    const bool isOpen = IsStoreInitialized();
    if (isOpen)
        engine::LogInfo("IAPManager: RestorePurchases - Starting restore");
    engine::CallIfSet(callback, false);
    if (isOpen && !engine::GetDevices().host.HasActivity())
        engine::LogInfo("IAPManager: RestorePurchases - Platform not supported");
}

void IAPManager::OnInitialized(std::vector<Product> catalogue) {
    // Even an empty catalogue counts as an open store, because `IsStoreInitialized` asks only
    // whether the optional holds a value.
    _catalogue = std::move(catalogue);
    _isInitialized = true;
    engine::LogInfo("IAPManager: OnInitialized - Purchasing initialized successfully");
}

void IAPManager::OnInitializeFailed(InitializationFailure reason, std::string_view message) {
    engine::LogError("IAPManager: OnInitializeFailed - {}{}{}", engine::EnumName(reason), message.empty() ? "" : ": ",
                     message);
    // Only the flag is cleared; a catalogue received earlier stays and lookups go on using it.
    _isInitialized = false;
}

void IAPManager::OnPurchaseFailed(const Product& product, PurchaseFailure reason, std::string_view message) {
    engine::LogError("IAPManager: OnPurchaseFailed - {} failed: {}{}{}", product.id, engine::EnumName(reason),
                     message.empty() ? "" : " - ", message);
}

bool IAPManager::ProcessPurchase(const Product&) {
    // Nobody waits for it: `BuyProduct` has granted the product already.
    return true;
}

// `operation` is the caller's name, for the log line. A product without metadata is reported like
// an unknown one.
const ProductMetadata* IAPManager::GetMetadata(std::string_view productId, std::string_view operation) const {
    if (const Product* product = GetProduct(productId); product && product->metadata)
        return &*product->metadata;
    engine::LogError("IAPManager: {} - product not found for {}", operation, productId);
    return nullptr;
}

} // namespace peelbox
