#include <gtest/gtest.h>

#include <string>

#include "engine/text/OrderedDictionary.h"

namespace engine {
namespace {

TEST(OrderedDictionaryTest, EnumeratesInInsertionOrderAndKeepsPositionOnOverwrite) {
    OrderedDictionary<int, std::string> dictionary;
    dictionary[3] = "three";
    dictionary[10] = "ten";
    dictionary[1] = "one";
    dictionary.Set(10, "TEN");
    EXPECT_EQ(dictionary.Keys(), (std::vector<int>{3, 10, 1}));
    EXPECT_EQ(*dictionary.Find(10), "TEN");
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

}  // namespace
}  // namespace engine
