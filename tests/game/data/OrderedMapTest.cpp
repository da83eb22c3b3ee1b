/*
 * Checks that OrderedMap keeps insertion order, finds each key at several sizes and does so
 * without scanning its entries. Keys come from Scrambled, so that insertion order differs from
 * numeric order. The cost test uses a key type that counts its own comparisons in a static
 * counter, which has to be reset before the map is filled.
 */
#include "game/data/save/OrderedMap.h"

#include <gmock/gmock.h>

#include <string>

using namespace peelbox;

namespace {

/// A key that counts how often two keys are compared.
struct CountedKey {
    int number = 0;
    static inline int comparisons = 0;

    bool operator==(const CountedKey& other) const {
        ++comparisons;
        return number == other.number;
    }
};

} // namespace

// A specialization of std::hash cannot sit inside the unnamed namespace, and it must come before
// the first map with this key.
template <>
struct std::hash<CountedKey> {
    std::size_t operator()(const CountedKey& key) const noexcept { return std::hash<int>()(key.number); }
};

namespace {

/// The numbers 0 to `count` - 1 in a scrambled order, as loop levels are picked ahead and far apart.
std::vector<int> Scrambled(int count) {
    std::vector<int> numbers;
    // 7919 is prime, so each number appears exactly once unless count is a multiple of it. A count
    // of 3 gives 0, 2, 1.
    for (int place = 0; place < count; ++place)
        numbers.push_back(static_cast<int>((static_cast<long long>(place) * 7919) % count));
    return numbers;
}

TEST(OrderedMap, ShortAndLongMapsFindEveryKeyAndKeepTheirOrder) {
    for (const int count : {3, 64, 65, 1000}) {
        OrderedMap<std::string, int> map;
        const std::vector<int> numbers = Scrambled(count);
        for (const int number : numbers)
            map[std::to_string(number)] = number;
        // The key exists, so the -1 must be ignored: the first value becomes 0 + 1000, not 999.
        map.FindOrAdd(std::to_string(numbers.front()), -1) += 1000;
        // Everything below reads the copy, so lookups must work there as well as in the map it
        // came from.
        const OrderedMap<std::string, int> copy = map;

        ASSERT_EQ(copy.Entries().size(), numbers.size()) << count;
        for (std::size_t place = 0; place < numbers.size(); ++place) {
            const int number = numbers[place];
            const int value = place == 0 ? number + 1000 : number;
            EXPECT_EQ(copy.Entries()[place], std::pair(std::to_string(number), value)) << count;
            ASSERT_NE(copy.Find(std::to_string(number)), nullptr) << count << " " << number;
            EXPECT_EQ(*copy.Find(std::to_string(number)), value) << count;
        }
        EXPECT_EQ(copy.Find(std::to_string(count)), nullptr) << count;
    }
}

TEST(OrderedMap, FindingAKeyCostsTheSameInALongMapAsInAShortOne) {
    constexpr int Count = 5000;
    OrderedMap<CountedKey, int> map;
    CountedKey::comparisons = 0;
    for (const int number : Scrambled(Count))
        map[{number}] = number;
    for (int number = 0; number < Count; ++number)
        EXPECT_EQ(*map.Find({number}), number);
    // This allows ten comparisons on average for each of the 10000 insertions and lookups; a
    // linear scan would need 25 million in all.
    EXPECT_LT(CountedKey::comparisons, 20 * Count) << "a record that remembers many levels would save ever slower";
}

} // namespace
