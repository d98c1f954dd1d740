/*
 * Checks how picture lookups turn an id into an asset address, fall back to a default sprite and
 * report through a callback. Lookups go through AtlasStation to the in-memory store behind
 * Assets(), which counts requests, so a fresh load can be told from a cached one. Two tests walk
 * the same table with opposite contents: in one the pictures exist, in the other only the defaults
 * do. Assets must be put into the store before the lookup that needs them, and the table loops
 * clear handed_ for each row so that its size counts that row's callbacks alone.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/assets/AtlasStation.h"
#include "engine/render/Sprite.h"
#include "tests/core/assets/AssetsFixture.h"

namespace assets_test {
namespace {

using Lookup = std::function<engine::Task<SpritePtr>(int, SpriteCallback)>;

// One table row: a lookup, the id to give it and the two addresses it may ask the store for. The
// kind is the failure text and also names the sprites made for the row.
struct KindCase {
    const char* kind;
    Lookup lookup;
    int id;
    const char* address;         // what the id asks for
    const char* defaultAddress;  // the kind's default sprite
};

// Number widths differ by kind: album 7 is padded to 07 while 123 stays whole, characters and
// heads take the plain number, and festival 4012 becomes 004012. The two album rows share one
// default and so do the two festival rows, so a default loaded for one row can still be held when
// the next one runs.
std::vector<KindCase> KindsWithADefault() {
    return {
        {"album", AtlasStation::GetAlbumAtlas, 7, "Art/AlbumAtlas/AlbumAtlas07.jpg",
         "Art/AlbumAtlas/AlbumAtlasDef.jpg"},
        {"album 3 digits", AtlasStation::GetAlbumAtlas, 123, "Art/AlbumAtlas/AlbumAtlas123.jpg",
         "Art/AlbumAtlas/AlbumAtlasDef.jpg"},
        {"artist", AtlasStation::GetArtistAtlas, 3, "Art/ArtistAtlas/ArtistAtlas03.png",
         "Art/ArtistAtlas/ArtistAtlasDef.png"},
        {"background", AtlasStation::GetBgAtlas, 0, "Art/BgAtlas/BgAtlas00.jpg",
         "Art/BgAtlas/BgAtlasDef.jpg"},
        {"character", AtlasStation::GetCharacterAtlas, 12, "Art/Character/Character_12.png",
         "Art/Character/Character_Def.png"},
        {"character head", AtlasStation::GetCharacterHeadAtlas, 5, "Art/CharacterHead/CharacterHead_5.png",
         "Art/CharacterHead/CharacterHead_Def.png"},
        {"player head", AtlasStation::GetPlayerHeadAtlas, 12, "Art/PlayerHead/PlayerHead_12.png",
         "Art/PlayerHead/PlayerHead_Def.png"},
        {"festival", AtlasStation::GetFestivalAtlas, 4012, "Art/Festival/Festival_004012.png",
         "Art/Festival/Festival_400000.jpg"},
        {"festival icon", AtlasStation::GetFestivalIconAtlas, 400001, "Art/Festival/FestivalIcon_400001.jpg",
         "Art/Festival/Festival_400000.jpg"},
    };
}

class AtlasStationTest : public AssetsFixture {
protected:
    // Runs the lookup with a recording callback and returns its result.
    SpritePtr Run(const Lookup& lookup, int id) {
        auto task = lookup(id, [this](const SpritePtr& sprite) { handed_.push_back(sprite); });
        return Finished(task);
    }
    std::vector<SpritePtr> handed_;
};

TEST_F(AtlasStationTest, EachKindBuildsItsNameAndHandsTheSpriteToTheCallback) {
    for (const KindCase& c : KindsWithADefault()) {
        handed_.clear();
        auto sprite = Assets().MakeSprite(c.kind);
        // Only the wanted picture is stored, not the default. A wrongly built address would
        // therefore miss and give something other than this sprite.
        Assets().Put<engine::Sprite>(c.address, sprite);
        EXPECT_EQ(Run(c.lookup, c.id), sprite) << c.kind;
        ASSERT_EQ(handed_.size(), 1u) << c.kind;
        EXPECT_EQ(handed_[0], sprite) << c.kind;
        // A hit must not touch the default at all, not even to load it ahead of need.
        EXPECT_EQ(Assets().Loads(AssetType::Sprite, c.defaultAddress), 0) << c.kind;
    }
}

TEST_F(AtlasStationTest, MissingPictureFallsBackToTheKindsDefaultLoadedOnce) {
    for (const KindCase& c : KindsWithADefault()) {
        handed_.clear();
        auto fallback = Assets().MakeSprite(std::string(c.kind) + " default");
        Assets().Put<engine::Sprite>(c.defaultAddress, fallback);
        const SpritePtr first = Run(c.lookup, c.id);
        // The second id has to be another missing picture, such as album 1007 after album 7, so
        // that the fallback is taken twice from two different addresses.
        const SpritePtr second = Run(c.lookup, c.id + 1000);
        // The result is not compared with fallback, because a later row of a shared default gets
        // the sprite kept from the earlier row. The second album row, for example, still gives the
        // first row's default although the store now holds a new one.
        EXPECT_NE(first, nullptr) << c.kind;
        EXPECT_EQ(first, second) << c.kind;
        EXPECT_EQ(handed_, (std::vector<SpritePtr>{first, first})) << c.kind;
        EXPECT_EQ(Assets().Loads(AssetType::Sprite, c.address), 1) << c.kind;
        // The count runs across all rows of the test, so a shared default loaded again for its
        // second row would reach 2 and fail here.
        EXPECT_LE(Assets().Loads(AssetType::Sprite, c.defaultAddress), 1) << c.kind;
    }
    // The two festival kinds share one default.
    auto festival = AtlasStation::GetDefFestival();
    EXPECT_EQ(Finished(festival), AtlasStation::Instance().DefFestivalAtlas);
}

// Nothing is put into the store, so both the picture and its default are missing. That is no
// failure: the task still finishes, and the callback receives the null sprite.
TEST_F(AtlasStationTest, MissingDefaultGivesEmptyAndIsAskedForAgainFromTheCache) {
    const SpritePtr first = Run(AtlasStation::GetArtistAtlas, 1);
    const SpritePtr second = Run(AtlasStation::GetArtistAtlas, 1);
    EXPECT_EQ(first, nullptr);
    EXPECT_EQ(second, nullptr);
    EXPECT_EQ(handed_, (std::vector<SpritePtr>{nullptr, nullptr}));
    EXPECT_EQ(AtlasStation::Instance().DefArtistAtlas, nullptr);
    // The default field stays null, so the second lookup has to ask for the default again. The
    // store still sees one request, which means the miss itself was remembered.
    EXPECT_EQ(Assets().Loads(AssetType::Sprite, "Art/ArtistAtlas/ArtistAtlasDef.png"), 1);
}

// Adds the two atlases that item lookups need: one with the item pictures and one that holds the
// default. Item_100007 and Item_100009 are left out on purpose, so that those ids fall back.
class ItemAtlasTest : public AtlasStationTest {
protected:
    void SetUp() override {
        AtlasStationTest::SetUp();
        items_ = Assets().MakeAtlas("ItemAtlas", {"Item_100000", "Item_004012"});
        defaults_ = Assets().MakeAtlas("SpriteAtlas", {"Item_Def"});
        Assets().Put<engine::SpriteAtlas>("Art/SpriteAtlas/ItemAtlas.spriteatlas", items_);
        Assets().Put<engine::SpriteAtlas>("Art/SpriteAtlas/SpriteAtlas.spriteatlas", defaults_);
    }
    // Kept so that the tests can compare a result with the very sprite that Find gives for a name.
    std::shared_ptr<const engine::SpriteAtlas> items_;
    std::shared_ptr<const engine::SpriteAtlas> defaults_;
};

TEST_F(ItemAtlasTest, ItemSpriteHasSixDigitsAndFallsBackToItemDef) {
    // GetItemAtlas is also called with a count, and the bare name of an overloaded function cannot
    // be converted to a Lookup. The lambda picks the form without the count.
    const Lookup item = [](int id, SpriteCallback callback) {
        return AtlasStation::GetItemAtlas(id, std::move(callback));
    };
    EXPECT_EQ(Run(item, 4012), items_->Find("Item_004012"));
    EXPECT_EQ(Run(item, 100000), items_->Find("Item_100000"));
    EXPECT_EQ(Run(item, 100009), defaults_->Find("Item_Def"));
    EXPECT_EQ(handed_.size(), 3u);
    EXPECT_EQ(AtlasStation::Instance().DefItemAtlas, defaults_->Find("Item_Def"));
}

// For items 3 and 9 the count is used as a head id: item 3 with count 12 gives PlayerHead_12, and
// item 9 with count 5 gives CharacterHead_5. Other items ignore the count, so 100000 with 40 is
// simply Item_100000.
TEST_F(ItemAtlasTest, ItemsThreeAndNineAreHeadsChosenByTheCount) {
    auto playerHead = Assets().MakeSprite("PlayerHead_12");
    auto characterHead = Assets().MakeSprite("CharacterHead_5");
    Assets().Put<engine::Sprite>("Art/PlayerHead/PlayerHead_12.png", playerHead);
    Assets().Put<engine::Sprite>("Art/CharacterHead/CharacterHead_5.png", characterHead);
    auto headDefault = Assets().MakeSprite("PlayerHead_Def");
    Assets().Put<engine::Sprite>("Art/PlayerHead/PlayerHead_Def.png", headDefault);

    struct Case {
        int item;
        int count;
        SpritePtr expected;
        // How often the callback must run. Heads are returned by the task alone, so a caller that
        // relies on the callback gets nothing for items 3 and 9.
        size_t callbacks;
    };
    const Case cases[] = {
        {3, 12, playerHead, 0},
        {9, 5, characterHead, 0},
        {3, 77, headDefault, 0},
        {100000, 40, items_->Find("Item_100000"), 1},
        {100007, 40, defaults_->Find("Item_Def"), 1},
    };
    for (const Case& c : cases) {
        handed_.clear();
        auto task =
            AtlasStation::GetItemAtlas(c.item, c.count, [this](const SpritePtr& s) { handed_.push_back(s); });
        EXPECT_EQ(Finished(task), c.expected) << c.item << "/" << c.count;
        EXPECT_EQ(handed_.size(), c.callbacks) << c.item << "/" << c.count;
    }
    // Two rows read the item atlas, yet it is loaded once. Putting it into the store in SetUp does
    // not count as a load.
    EXPECT_EQ(Assets().Loads(AssetType::SpriteAtlas, "Art/SpriteAtlas/ItemAtlas.spriteatlas"), 1);
}

// A missing atlas differs from a missing sprite: the task faults instead of giving a default or
// null. This test uses the plain fixture because ItemAtlasTest would supply the item atlas.
TEST_F(AtlasStationTest, MissingAtlasFailsWithoutCallingTheCallback) {
    auto item = AtlasStation::GetItemAtlas(100000, [this](const SpritePtr& s) { handed_.push_back(s); });
    auto shop = AtlasStation::GetIAPAtlas("Gem_Pack", [this](const SpritePtr& s) { handed_.push_back(s); });
    EXPECT_TRUE(item.IsFaulted());
    EXPECT_TRUE(shop.IsFaulted());
    EXPECT_TRUE(handed_.empty());
}

TEST_F(AtlasStationTest, ShopSpriteHasNoDefault) {
    auto shop = Assets().MakeAtlas("IAPAtlas", {"Gem_Pack"});
    Assets().Put<engine::SpriteAtlas>("Art/SpriteAtlas/IAPAtlas.spriteatlas", shop);
    auto found = AtlasStation::GetIAPAtlas("Gem_Pack", [this](const SpritePtr& s) { handed_.push_back(s); });
    // The atlas is there but has no such sprite, so the task succeeds with null. The callback is
    // left out here, which is why handed_ ends with one entry.
    auto missing = AtlasStation::GetIAPAtlas("Coin_Pack");
    EXPECT_EQ(Finished(found), shop->Find("Gem_Pack"));
    EXPECT_EQ(Finished(missing), nullptr);
    EXPECT_EQ(handed_.size(), 1u);
}

// These lookups are judged only by their callbacks, which must have run by the time the calls
// return, as no frame is stepped. A missing picture still calls back, with null.
TEST_F(AtlasStationTest, FireAndForgetLookupsHandTheirPictureOrNothing) {
    auto area = Assets().MakeSprite("AreaExplore");
    Assets().Put<engine::Sprite>("Art/BuildingUIAtlas/AreaExplore.jpg", area);
    std::vector<SpritePtr> got;
    auto record = [&](const SpritePtr& sprite) { got.push_back(sprite); };
    AtlasStation::GetAreaUIAtlas(1, record);
    // Areas 1 and 42 lead to the same picture, AreaExplore, so this call must not reach the store
    // again.
    AtlasStation::GetAreaUIAtlas(42, record);
    AtlasStation::GetGameShowAtlas(3, record);
    AtlasStation::GetBuildingUIAtlas(2, record);
    AtlasStation::GetHuntUIAtlas(1, record);
    AtlasStation::GetHuntAreaBgAtlas("0_4", record);
    AtlasStation::GetSearchPointAtlas(6, record);
    AtlasStation::GetCollectUIAtlas(record);
    EXPECT_EQ(got,
              (std::vector<SpritePtr>{area, area, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr}));
    const std::vector<std::string> expected = {
        "Art/BuildingUIAtlas/AreaExplore.jpg", "Art/GameShowImage/showObj03.png",
        "Art/BuildingUIAtlas/Building_2.jpg",  "Art/BuildingUIAtlas/Hunt_1.png",
        "Art/HuntAreaBg/HuntAreaBg_0_4.png",   "Art/SearchPointUI/SearchPoint_6.png"};
    // Eight lookups make seven requests. The last one is cut off because its address may end in 0
    // or 1, and it is checked on its own below.
    std::vector<std::string> requested(Assets().requested.begin(), Assets().requested.end() - 1);
    EXPECT_EQ(requested, expected);  // the second area lookup came from the cache
    const std::string collect = Assets().requested.back();
    EXPECT_TRUE(collect == "Art/BuildingUIAtlas/Collect_0.png" ||
                collect == "Art/BuildingUIAtlas/Collect_1.png")
        << collect;
}

TEST_F(AtlasStationTest, GetSpriteUsesTheAtlasNamedAfterTheGroup) {
    auto atlas = Assets().MakeAtlas("SpriteAtlas", {"Item_Def", "Frame"});
    Assets().Put<engine::SpriteAtlas>("Art/SpriteAtlas/SpriteAtlas.spriteatlas", atlas);
    auto sprite = AtlasStation::GetSprite(eBundle::SpriteAtlas, "Frame");
    EXPECT_EQ(Finished(sprite), atlas->Find("Frame"));
}

// The digit count is a minimum, not a limit: 1234567 with 6 digits is not cut. A minus sign does
// not use up a digit, so -7 with 2 digits gives -07.
TEST(AtlasStationFormat, IdsAreWrittenWithAtLeastTheFormatsDigits) {
    struct Case {
        int value;
        int digits;
        const char* text;
    };
    const Case cases[] = {{7, 2, "07"},          {123, 2, "123"}, {4012, 6, "004012"},
                          {400000, 6, "400000"}, {0, 1, "0"},     {12, 1, "12"},
                          {-7, 2, "-07"},        {0, 2, "00"},    {1234567, 6, "1234567"}};
    for (const Case& c : cases)
        EXPECT_EQ(AtlasStation::FormatId(c.value, c.digits), c.text) << c.value << "/" << c.digits;
}

}  // namespace
}  // namespace assets_test
