/*
 * Runs the asset code against the real built content, so a missing or misnamed picture fails here
 * and not in the running program. The fixture points the engine's resource root at the content
 * folder and installs a catalogue-backed source, after which the tests go through ResourceStation
 * and AtlasStation as ordinary callers do. Preloading is asynchronous and needs frames to be
 * stepped, while the single lookups are expected to be complete as soon as they return. Root,
 * catalogue and source are shared by the whole process, so the order in SetUp and TearDown
 * matters.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/assets/AtlasStation.h"
#include "core/assets/CatalogueAssetSource.h"
#include "core/assets/ResourceStation.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/storage/AssetCatalogue.h"
#include "engine/storage/Resources.h"
#include "engine/testing/HeadlessFixture.h"

namespace assets_test {
namespace {

// The shipped catalogue over the built content folder, with the generated art.
class ContentCatalogueTest : public engine::HeadlessFixture {
protected:
    // The root changes before the main catalogue is reset and the source is created, so neither is
    // set up while the earlier folder is still in force.
    void SetUp() override {
        HeadlessFixture::SetUp();
        previousRoot_ = engine::Resources::Root();
        engine::Resources::SetRoot(BRIM_CONTENT_DIR);
        engine::AssetCatalogue::ResetMain();
        ResourceStation::SetSource(std::make_unique<CatalogueAssetSource>());
    }
    // The engine side is torn down while the content root is still set. The catalogue is then
    // reset, so that nothing read from this folder is carried over to the next test.
    void TearDown() override {
        HeadlessFixture::TearDown();
        engine::AssetCatalogue::ResetMain();
        engine::Resources::SetRoot(previousRoot_);
    }

    // Loads a whole group as T and waits for it. A fatal assertion leaves only this helper, not
    // the calling test, so the test goes on with the next group and reports that too.
    template <typename T>
    void Preload(eBundle bundle) {
        auto lookup = ResourceStation::GetResourceLocations(bundle);
        ASSERT_TRUE(lookup.IsSucceeded()) << BundleName(bundle);
        // The locations may be read only once the lookup has succeeded, which the check above
        // makes sure of.
        auto load = ResourceStation::Preload<T>(bundle, lookup.Result());
        // The pictures decode on the worker threads and become textures in a later frame.
        ASSERT_TRUE(StepUntil([&load] { return load.IsCompleted(); })) << BundleName(bundle);
        ASSERT_TRUE(load.IsSucceeded()) << BundleName(bundle);
    }

    std::filesystem::path previousRoot_;
};

// Each group is preloaded with the asset type it holds, and the pool is then counted by type. The
// atlas and material counts are exact and need changing when such an asset is added, while
// textures have only a lower bound.
TEST_F(ContentCatalogueTest, StartUpGroupsPreloadWithoutWarnings) {
    const eBundle textures[] = {eBundle::AlbumAtlas, eBundle::ArtistAtlas,       eBundle::BgAtlas,
                                eBundle::MapBg,      eBundle::Character,         eBundle::CharacterHead,
                                eBundle::Festival,   eBundle::SearchPointUI,     eBundle::BuildingUIAtlas,
                                eBundle::PlayerHead, eBundle::DialogueShowImage, eBundle::EventPicture,
                                eBundle::Tutorial};
    Preload<TextAsset>(eBundle::TextAsset);
    Preload<TemplateAsset>(eBundle::MapObject);
    Preload<TemplateAsset>(eBundle::Particle);
    Preload<engine::SpriteAtlas>(eBundle::SpriteAtlas);
    for (eBundle bundle : textures)
        Preload<engine::Texture>(bundle);
    Preload<MaterialAsset>(eBundle::Material);

    EXPECT_EQ(ResourceStation::PoolCount(AssetType::SpriteAtlas), 14u)
        << "the song screens, the common widgets, the shop, the hunting points' terrain marks and the "
           "island's map objects have their own atlases";
    EXPECT_GE(ResourceStation::PoolCount(AssetType::Texture), 60u);
    EXPECT_EQ(ResourceStation::PoolCount(AssetType::Material), 1u);
    EXPECT_TRUE(ResourceStation::PoolHasObject(AssetType::Texture, "Tutorial_T1_1_en"));
    // Pool names carry the group in front: the picture that a later test loads as BG_0 of the
    // group MapBg is known here as MapBg_BG_0.
    EXPECT_TRUE(ResourceStation::PoolHasObject(AssetType::Texture, "MapBg_BG_0"));
    // The streamed text is evaluated only when the check fails, and then there is at least one
    // warning, so front() is not called on an empty list.
    EXPECT_EQ(Log().Count(engine::LogLevel::Warning), 0u) << Log().Lines(engine::LogLevel::Warning).front();
    EXPECT_EQ(Log().Count(engine::LogLevel::Error), 0u);
}

TEST_F(ContentCatalogueTest, EveryDefaultSpriteExists) {
    struct Case {
        const char* name;
        // A plain function pointer is enough, as the getters take no arguments.
        engine::Task<SpritePtr> (*getter)();
        float width;
        float height;
    };
    const Case cases[] = {
        {"album", AtlasStation::GetDefAlbum, 256, 256},
        {"artist", AtlasStation::GetDefArtist, 256, 256},
        {"background", AtlasStation::GetDefBg, 640, 360},
        {"character", AtlasStation::GetDefCharacter, 256, 512},
        {"character head", AtlasStation::GetDefCharacterHead, 128, 128},
        {"player head", AtlasStation::GetDefPlayerHead, 128, 128},
        {"festival", AtlasStation::GetDefFestival, 400, 200},
        {"item", AtlasStation::GetDefItemAtlas, 96, 96},
    };
    for (const Case& c : cases) {
        auto task = c.getter();
        ASSERT_TRUE(task.IsSucceeded()) << c.name;
        SpritePtr sprite = task.Result();
        // A default that is missing still gives a task that succeeds, with null, so success alone
        // would prove nothing.
        ASSERT_NE(sprite, nullptr) << c.name;
        EXPECT_EQ(sprite->PixelSize(), (engine::Vector2{c.width, c.height})) << c.name;
    }
}

TEST_F(ContentCatalogueTest, CurrenciesHaveItemIconsAndLobbyPicturesExist) {
    // Both ends are included, which makes ten currencies, Item_100000 to Item_100009. The ids
    // already have six digits, so the format adds no zeros.
    for (int id = 100000; id <= 100009; ++id) {
        auto sprite = ResourceStation::LoadSprite("ItemAtlas", "Item_" + AtlasStation::FormatId(id, 6));
        ASSERT_TRUE(sprite.IsSucceeded());
        EXPECT_NE(sprite.Result(), nullptr) << id;
    }
    auto lobby = AtlasStation::GetBgAtlas(0);
    auto island = ResourceStation::LoadAsset<engine::Texture>(eBundle::MapBg, "BG_0", ".jpg");
    auto shop =
        ResourceStation::LoadAsset<engine::SpriteAtlas>(eBundle::SpriteAtlas, "IAPAtlas", ".spriteatlas");
    ASSERT_TRUE(lobby.IsSucceeded());
    // A missing background would fall back to BgAtlasDef and still succeed. The name shows that
    // the real picture was found.
    EXPECT_EQ(lobby.Result()->Name(), "BgAtlas00");
    EXPECT_NE(island.Result(), nullptr);
    EXPECT_NE(shop.Result(), nullptr);
}

// The texture has to be loaded first: the sprite request then finds the picture already resident.
// Comparing the pointers shows that both share one texture, which an equal copy would not pass.
TEST_F(ContentCatalogueTest, PictureResidentAsTextureIsReusedForTheSprite) {
    auto texture = ResourceStation::LoadAsset<engine::Texture>(eBundle::PlayerHead, "PlayerHead_1", ".png");
    auto sprite = ResourceStation::LoadAsset<engine::Sprite>(eBundle::PlayerHead, "PlayerHead_1", ".png");
    ASSERT_NE(texture.Result(), nullptr);
    ASSERT_NE(sprite.Result(), nullptr);
    EXPECT_EQ(sprite.Result()->SharedTexture(), texture.Result());
}

}  // namespace
}  // namespace assets_test
