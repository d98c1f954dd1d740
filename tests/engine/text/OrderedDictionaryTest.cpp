/*
 * Exercises OrderedDictionary, a map that enumerates its keys in the order they were inserted.
 * Small tests pin down single promises: position on overwrite, references that stay valid,
 * independent copies, and lookup after a move or a reserve. A long pseudo-random run then performs
 * each operation on the dictionary and on a plain vector of pairs, and requires the two to agree
 * in result, size and final order.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/text/OrderedDictionary.h"

namespace engine {
namespace {

TEST(OrderedDictionaryTest, EnumeratesInInsertionOrderAndKeepsPositionOnOverwrite) {
    OrderedDictionary<int, std::string> dictionary;
    dictionary[3] = "three";
    dictionary[10] = "ten";
    dictionary[1] = "one";
    // Overwriting keeps 10 between 3 and 1. Only removing the key and adding it again, as done
    // further down, moves it to the end.
    dictionary.Set(10, "TEN");
    EXPECT_EQ(dictionary.Keys(), (std::vector<int>{3, 10, 1}));
    EXPECT_EQ(*dictionary.Find(10), "TEN");
    // TryAdd on a present key returns false and must leave the stored value alone, unlike Set.
    EXPECT_FALSE(dictionary.TryAdd(3, "again"));
    EXPECT_EQ(*dictionary.Find(3), "three");

    EXPECT_TRUE(dictionary.Remove(10));
    EXPECT_FALSE(dictionary.Remove(10));
    dictionary[10] = "back";
    EXPECT_EQ(dictionary.Keys(), (std::vector<int>{3, 1, 10}));
}

TEST(OrderedDictionaryTest, ValueReferencesSurviveOtherInsertionsAndRemovals) {
    OrderedDictionary<std::string, int> dictionary;
    int& kept = dictionary["kept"];
    kept = 1;
    for (int i = 0; i < 1000; ++i) {
        dictionary[std::to_string(i)] = i;
    }
    dictionary.Remove("5");
    // Written through the old reference and read back through a lookup. If growth or the removal
    // had moved the value, the write would miss the entry that Find returns.
    kept = 42;
    EXPECT_EQ(*dictionary.Find("kept"), 42);
}

TEST(OrderedDictionaryTest, CopiesAreIndependentAndIndexed) {
    OrderedDictionary<int, int> original{{1, 10}, {2, 20}};
    OrderedDictionary<int, int> copy = original;
    copy[1] = 11;
    copy.Remove(2);
    EXPECT_EQ(*original.Find(1), 10);
    EXPECT_TRUE(original.Contains(2));
    EXPECT_EQ(*copy.Find(1), 11);
    EXPECT_FALSE(copy.Contains(2));
    // Assigns over a dictionary that already has other contents. Finding key 2 again shows that
    // lookup follows the new entries and not those from before the assignment.
    copy = original;
    EXPECT_EQ(copy, original);
    EXPECT_EQ(*copy.Find(2), 20);
}

TEST(OrderedDictionaryTest, MovedDictionaryStillFindsItsEntries) {
    OrderedDictionary<int, int> source{{5, 50}, {6, 60}};
    OrderedDictionary<int, int> target = std::move(source);
    EXPECT_EQ(*target.Find(6), 60);
    target[7] = 70;
    EXPECT_EQ(target.Keys(), (std::vector<int>{5, 6, 7}));
}

// Small dictionaries are searched in order and larger ones through their index: a long run of
// random operations on both sides of that line agrees with a plain list of entries.
TEST(OrderedDictionaryTest, AgreesWithAListOfEntriesAcrossTheIndexedSizes) {
    OrderedDictionary<std::string, int> dictionary;
    std::vector<std::pair<std::string, int>> expected;
    // A linear congruential generator with a fixed seed, so each run performs the same operations
    // and a failure can be repeated. The shift drops the low 33 bits, because the low bits of such
    // a generator repeat after short periods.
    uint64_t state = 12345;
    auto next = [&] {
        state = state * 6364136223846793005ull + 1442695040888963407ull;
        return state >> 33;
    };
    // The iterator it returns is valid only until expected changes, so the cases below look the
    // key up afresh after an insertion.
    auto position = [&](const std::string& key) {
        return std::find_if(expected.begin(), expected.end(),
                            [&](const auto& entry) { return entry.first == key; });
    };
    for (int step = 0; step < 20000; ++step) {
        // Keys from a range that grows and shrinks, so the size crosses the index threshold often.
        const uint64_t range = 1 + (static_cast<uint64_t>(step) / 500 % 8) * 40;
        // The range holds for 500 steps at a time: 1 key, then 41, 81 and so on up to 281, and
        // back to 1 at step 4000. Key, value and operation are drawn in separate statements, which
        // fixes the order of the draws.
        const std::string key = "k" + std::to_string(next() % range);
        const int value = static_cast<int>(next() % 1000);
        switch (next() % 5) {
            case 0: {
                dictionary.Set(key, value);
                auto found = position(key);
                if (found == expected.end())
                    expected.emplace_back(key, value);
                else
                    found->second = value;
                break;
            }
            case 1: {
                const bool added = dictionary.TryAdd(key, value);
                // Must be checked before expected receives the key; afterwards position would find
                // it in either case.
                EXPECT_EQ(added, position(key) == expected.end());
                if (added)
                    expected.emplace_back(key, value);
                break;
            }
            case 2: {
                // Here stored refers to the value inside the dictionary, so the increment below
                // changes the entry itself. A key that was just added starts at 0, hence 1 on both
                // sides after the step.
                auto [stored, added] = dictionary.FindOrAdd(key);
                EXPECT_EQ(added, position(key) == expected.end());
                if (added)
                    expected.emplace_back(key, 0);
                stored += 1;
                position(key)->second += 1;
                break;
            }
            case 3: {
                const bool removed = dictionary.Remove(key);
                auto found = position(key);
                EXPECT_EQ(removed, found != expected.end());
                if (found != expected.end())
                    expected.erase(found);
                break;
            }
            default: {
                const int* stored = dictionary.Find(key);
                auto found = position(key);
                // Stops the test on a disagreement, so neither the pointer nor the iterator is
                // dereferenced when its side has no entry.
                ASSERT_EQ(stored != nullptr, found != expected.end());
                if (stored != nullptr)
                    EXPECT_EQ(*stored, found->second);
                break;
            }
        }
        // Checked after each step, so a divergence is reported at the operation that caused it and
        // not 20,000 steps later.
        ASSERT_EQ(dictionary.size(), expected.size());
    }
    // Compares keys, values and order in one go, since both sides are now vectors of pairs.
    const std::vector<std::pair<std::string, int>> entries(dictionary.begin(), dictionary.end());
    EXPECT_EQ(entries, expected);
    const OrderedDictionary<std::string, int> copy = dictionary;
    for (const auto& [key, value] : expected)
        EXPECT_EQ(*copy.Find(key), value);
}

TEST(OrderedDictionaryTest, ReservedDictionaryKeepsItsEntriesAndReferences) {
    OrderedDictionary<int, int> dictionary;
    // The loop goes on to 3,000 entries, well past the 1,000 reserved, so the reference to the
    // first value must also survive growth beyond the reservation.
    dictionary.Reserve(1000);
    int& first = dictionary[0];
    for (int i = 1; i < 3000; ++i)
        dictionary[i * 7] = i;
    first = -1;
    EXPECT_EQ(*dictionary.Find(0), -1);
    EXPECT_EQ(*dictionary.Find(7 * 2999), 2999);
    // The keys are 0 and multiples of 7 up to 20993, so 5 was never added and the lookup must give
    // null.
    EXPECT_EQ(dictionary.Find(5), nullptr);
    EXPECT_EQ(dictionary.Keys().front(), 0);
    EXPECT_EQ(dictionary.Keys().back(), 7 * 2999);
}

}  // namespace
}  // namespace engine
