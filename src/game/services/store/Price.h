#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace peelbox {

/// An amount of money in millionths of its currency's unit, so that decimal prices are exact.
using Micros = std::int64_t;

/// A rate of 0 or less takes nothing off.
Micros DiscountedPrice(Micros price, int percentOff);

/// What `price` was before the sale. Meaningless at 100 % off, which callers must rule out.
Micros PriceBeforeSale(Micros price, float percentOff);

/// The price as it is written where its ISO 4217 currency is at home ("$3.99"); a bare number for an unknown one.
std::string FormatPrice(Micros price, std::string_view currencyCode);

} // namespace peelbox
