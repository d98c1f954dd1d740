/*
 * Covers the two settings assets and the parallel-list dictionary. Tests that use Instance() read
 * the shipped asset from the content folder, while tests that edit data build a local object, so
 * their changes stay out of the shared instance. Lookups by unknown key, count or path index get
 * as much attention as the normal ones, since each class answers them with a fallback value.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/settings/AlbumOffsetSetting.h"
#include "core/settings/MiniMapPosSetting.h"
#include "core/settings/SettingAssetDictionary.h"
#include "tests/core/settings/SettingsTestFixture.h"

namespace {

using SettingAssetsTest = SettingsTestFixture;
using Path = MiniMapPosSetting::MiniMapPath;

TEST(SettingAssetDictionaryTest, SetReplacesOrAppendsInParallel) {
    SettingAssetDictionary<int, float> dictionary;
    dictionary.SetValue(5, 1.5f);
    dictionary.SetValue(7, 2.5f);
    // Key 5 is already present, so its value changes in place and the order stays 5, 7. A key and
    // its value are tied only by having the same index in both lists.
    dictionary.SetValue(5, 3.0f);
    EXPECT_EQ(dictionary.keys, (std::vector<int>{5, 7}));
    EXPECT_EQ(dictionary.values, (std::vector<float>{3.0f, 2.5f}));
    EXPECT_TRUE(dictionary.ContainsKey(7));
    EXPECT_FALSE(dictionary.ContainsKey(6));
    EXPECT_FLOAT_EQ(dictionary.Data(7), 2.5f);
    EXPECT_FLOAT_EQ(dictionary.Data(6), 3.0f);  // absent keys answer the first value
}

TEST_F(SettingAssetsTest, AlbumOffsetsFromTheAssetWithTheDefaultForOthers) {
    AlbumOffsetSetting& offsets = AlbumOffsetSetting::Instance();
    EXPECT_TRUE(AlbumOffsetSetting::AssetFound());
    EXPECT_EQ(AlbumOffsetSetting::AssetPath(), "UISettingFile/AlbumOffsetSetting");
    ASSERT_TRUE(offsets.ContainsKey(2));
    // The expected offset is taken from the asset itself, so its number may be edited freely; what
    // must remain is an entry for key 2.
    EXPECT_FLOAT_EQ(offsets.AlbumImageOffset(2).y, offsets.Data(2));
    // An unknown album gets the fixed offset (0, -80, 0), not the first stored value that the
    // plain dictionary would give.
    const engine::Vector3 none = offsets.AlbumImageOffsetMain(99999);
    EXPECT_FLOAT_EQ(none.x, 0.0f);
    EXPECT_FLOAT_EQ(none.y, -80.0f);
    EXPECT_FLOAT_EQ(none.z, 0.0f);
}

TEST_F(SettingAssetsTest, AlbumOffsetSetLogsReplacedOrAdded) {
    AlbumOffsetSetting offsets;
    offsets.albumImageOffsetSet(12, -55.5f);
    offsets.albumImageOffsetSet(12, 10.0f);
    // The first call finds no entry for 12 and logs an addition; the second finds it and logs a
    // change.
    EXPECT_TRUE(Log().Contains("新增專輯圖12_偏移-55.5"));
    EXPECT_TRUE(Log().Contains("設定專輯圖12_偏移10"));
    EXPECT_FLOAT_EQ(offsets.AlbumImageOffset(12).y, 10.0f);
}

TEST_F(SettingAssetsTest, MiniMapPathsLoadFromTheAsset) {
    const MiniMapPosSetting& paths = MiniMapPosSetting::Instance();
    EXPECT_TRUE(MiniMapPosSetting::AssetFound());
    for (int count = 1; count <= 8; ++count) {
        ASSERT_TRUE(paths.IsExistData(count, 0)) << count;
        // A path for a given count holds one point more than that count, so count 3 needs 4
        // points.
        EXPECT_EQ(paths.GetData(count, 0).PointPos.size(), static_cast<size_t>(count + 1)) << count;
    }
}

TEST_F(SettingAssetsTest, MiniMapLookupsOutsideTheListsAnswerEmpty) {
    MiniMapPosSetting paths;
    // The first braces are the points of the path, the second its single SPPointPos.
    paths.MapPos2.push_back(Path{{{1, 2}, {3, 4}}, {5, 6}});
    struct Case {
        int count;
        int pathId;
        bool exists;
    };
    // Counts 1 to 8 each have a list and path indexes start at 0. Here {2, 1} is one past the end
    // of a one-entry list, {1, 0} meets an empty list, and 0 and 9 have no list at all.
    const Case cases[] = {{2, 0, true},  {2, 1, false},  {0, 0, false},
                          {9, 0, false}, {2, -1, false}, {1, 0, false}};
    for (const auto& c : cases) {
        EXPECT_EQ(paths.IsExistData(c.count, c.pathId), c.exists) << c.count << "/" << c.pathId;
        const Path path = paths.GetData(c.count, c.pathId);
        EXPECT_EQ(path.PointPos.size(), c.exists ? 2u : 0u);
        EXPECT_FLOAT_EQ(path.SPPointPos.x, c.exists ? 5.0f : 0.0f);
    }
}

TEST_F(SettingAssetsTest, MiniMapGetDataIsACopy) {
    MiniMapPosSetting paths;
    paths.MapPos1.push_back(Path{{{1, 1}}, {0, 0}});
    Path copy = paths.GetData(1, 0);
    copy.PointPos.push_back({9, 9});
    EXPECT_EQ(paths.GetData(1, 0).PointPos.size(), 1u);
}

TEST_F(SettingAssetsTest, MiniMapSetDataFillsUpToThePathWithCopies) {
    MiniMapPosSetting paths;
    const Path data{{{1, 2}}, {3, 4}};
    // Index 3 in an empty list needs four entries, so slots 0 to 2 are filled with copies of the
    // same data and not with empty paths.
    paths.SetData(3, 3, data);
    ASSERT_EQ(paths.MapPos3.size(), 4u);
    for (const Path& entry : paths.MapPos3) {
        ASSERT_EQ(entry.PointPos.size(), 1u);
        EXPECT_FLOAT_EQ(entry.PointPos[0].y, 2.0f);
        EXPECT_FLOAT_EQ(entry.SPPointPos.x, 3.0f);
    }
    // An index already inside the list replaces that one entry and leaves the size at 4.
    paths.SetData(3, 1, Path{{}, {7, 7}});
    EXPECT_FLOAT_EQ(paths.MapPos3[1].SPPointPos.x, 7.0f);
    EXPECT_EQ(paths.MapPos3.size(), 4u);
    // Counts without a list are ignored; the check on MapPos1 shows that neither call fell through
    // to the first list.
    paths.SetData(9, 0, data);
    paths.SetData(0, 0, data);
    EXPECT_TRUE(paths.MapPos1.empty());
}

}  // namespace
