/*
 * Does price arithmetic in whole micros and turns the result into text. `FormatPrice` takes off a
 * minus sign first, because the helpers split amounts with division and remainder. A listed
 * currency is then rounded to its smallest coin and grouped, while an unlisted one prints as a
 * plain number with up to six decimals.
 */
#include "game/services/store/Price.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>

namespace peelbox {
namespace {

constexpr int MicroDigits = 6;

struct Currency {
    std::string_view code;
    std::string_view prefix;
    std::string_view suffix;
    int decimals = 2;
    std::string_view point = ".";
    std::string_view thousands = ",";
};

// Entries leave out trailing fields that match the defaults in `Currency`.
constexpr std::array Currencies{
    Currency{"USD", "$", ""},
    Currency{"CNY", "¥", ""},
    Currency{"EUR", "", " €", 2, ",", "."},
    Currency{"GBP", "£", ""},
    Currency{"JPY", "¥", "", 0},
    Currency{"KRW", "₩", "", 0},
    Currency{"HKD", "HK$", ""},
    Currency{"TWD", "NT$", ""},
    Currency{"SGD", "$", ""},
    Currency{"AUD", "$", ""},
    Currency{"CAD", "$", ""},
    Currency{"BRL", "R$ ", "", 2, ",", "."},
    Currency{"VND", "", " ₫", 0, ",", "."},
};

const Currency* GetCultureInfoFromISOCurrencyCode(std::string_view code) {
    const auto* currency = std::ranges::find(Currencies, code, &Currency::code);
    return currency != Currencies.end() ? currency : nullptr;
}

// The exponent must not be negative, or the recursion misses its end; a currency may therefore
// have at most `MicroDigits` decimals.
constexpr Micros PowerOfTen(int exponent) {
    return exponent == 0 ? 1 : 10 * PowerOfTen(exponent - 1);
}

// Recurses on the leading digits: 1234567 becomes "1,234" and then "1,234,567". The padding keeps
// inner zeros, so 1005 gives "1,005".
std::string Grouped(Micros whole, std::string_view separator) {
    if (whole < 1000)
        return fmt::format("{}", whole);
    return fmt::format("{}{}{:03}", Grouped(whole / 1000, separator), separator, whole % 1000);
}

std::string FormatPlain(Micros amount) {
    std::string text = fmt::format("{}.{:06}", amount / PowerOfTen(MicroDigits), amount % PowerOfTen(MicroDigits));
    // Trailing zeros go, but the point shields the whole part: 10000000 passes through "10." to
    // "10".
    text.erase(text.find_last_not_of('0') + 1);
    if (text.ends_with('.'))
        text.pop_back();
    return text;
}

std::string FormatIn(const Currency& currency, Micros amount) {
    const Micros coin = PowerOfTen(MicroDigits - currency.decimals);
    // Adding half a coin rounds halves up. For EUR a coin is 10000 micros, so 1234565000 gives
    // 123457 coins, written "1.234,57 €".
    const Micros coins = (amount + coin / 2) / coin;
    const Micros coinsPerUnit = PowerOfTen(currency.decimals);
    std::string number = Grouped(coins / coinsPerUnit, currency.thousands);
    if (currency.decimals > 0)
        number += fmt::format("{}{:0{}}", currency.point, coins % coinsPerUnit, currency.decimals);
    return fmt::format("{}{}{}", currency.prefix, number, currency.suffix);
}

} // namespace

Micros DiscountedPrice(Micros price, int percentOff) {
    // Multiplies before dividing, since 20 / 100 alone would be 0 in integers.
    return price - price * std::max(percentOff, 0) / 100;
}

Micros PriceBeforeSale(Micros price, float percentOff) {
    // Undoes the discount: 3990000 at 25 percent off is 399000000 / 75 = 5320000.
    return std::llround(static_cast<double>(price) * 100 / (100 - static_cast<double>(percentOff)));
}

std::string FormatPrice(Micros price, std::string_view currencyCode) {
    if (price < 0)
        return "-" + FormatPrice(-price, currencyCode);
    const Currency* currency = GetCultureInfoFromISOCurrencyCode(currencyCode);
    return currency ? FormatIn(*currency, price) : FormatPlain(price);
}

} // namespace peelbox
