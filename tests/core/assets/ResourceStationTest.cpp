/*
 * Checks the naming, pooling and loading rules of ResourceStation against the store that
 * AssetsFixture provides, which counts requests by type and address. A test puts assets or labels
 * into that store, makes its requests, takes the results through Finished and then reads the
 * counts; a count that stands still means the pool gave the answer. Pool entries are kept per
 * asset type under a key of group and name. Templates stand apart: loading one asks the store at
 * each call unless its group was preloaded.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/assets/ResourceStation.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Templates.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteAtlas.h"
#include "tests/core/assets/AssetsFixture.h"

namespace assets_test {

// LoadTable builds this from the text of a table. Its address holds the qualified type name,
// Table/assets_test::RowsTable.json, so renaming the type or moving it to another namespace, the
// unnamed one below included, changes the address that the table test has to fill.
struct RowsTable {
    explicit RowsTable(std::string json) : text(std::move(json)) {}
    std::string text;
};

namespace {

using ResourceStationTest = AssetsFixture;

// An address is the group's folder text, the name and the extension joined as they are. For
// IAPAtlas that text ends in a file prefix instead of a slash, so Gem becomes IAPAtlasGem.png. A
// key is group, underscore and name, even where the name repeats the group, as in
// MapObject_MapObject_Area.
TEST(ResourceStationNames, AddressIsFolderNameAndExtensionAndKeyIgnoresBoth) {
    struct Case {
        eBundle bundle;
        const char* name;
        const char* extension;
        const char* address;
        const char* key;
    };
    const Case cases[] = {
        {eBundle::AlbumAtlas, "AlbumAtlas07", ".jpg", "Art/AlbumAtlas/AlbumAtlas07.jpg",
         "AlbumAtlas_AlbumAtlas07"},
        {eBundle::MapObject, "MapObject_Area", ".template",
         "Templates/Game/MapObject/MapObject_Area.template", "MapObject_MapObject_Area"},
        {eBundle::ElementUI, "ElementFlyItem", ".template", "Templates/UI/ElementUI/ElementFlyItem.template",
         "ElementUI_ElementFlyItem"},
        {eBundle::IAPAtlas, "Gem", ".png", "Art/SpriteAtlas/IAPAtlasGem.png", "IAPAtlas_Gem"},
        {eBundle::TextAsset, "MapData_0", ".json", "TextAsset/MapData_0.json", "TextAsset_MapData_0"},
        {eBundle::Sound, "SE_Click1", ".wav", "Music/Sound/SE_Click1.wav", "Sound_SE_Click1"},
        {eBundle::Material, "Water", ".mat", "Material/Water.mat", "Material_Water"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ResourceStation::FileFullPath(c.bundle, c.name, c.extension), c.address);
        EXPECT_EQ(ResourceStation::Key(c.bundle, c.name), c.key);
    }
}

// Each group's number is its index in AllBundles, and its name leads back to the same group.
// Adding, removing or reordering groups breaks this test. A value past the end, 31, has an empty
// name.
TEST(ResourceStationNames, ThirtyOneGroupsNumberedInOrderWithTheirNames) {
    ASSERT_EQ(AllBundles().size(), 31u);
    for (int i = 0; i < 31; ++i) {
        const eBundle bundle = AllBundles()[static_cast<size_t>(i)];
        EXPECT_EQ(static_cast<int>(bundle), i);
        EXPECT_EQ(BundleFromName(BundleName(bundle)), bundle);
        EXPECT_FALSE(BundleFolder(bundle).empty());
    }
    EXPECT_EQ(BundleName(eBundle::Material), "Material");
    EXPECT_EQ(static_cast<int>(eBundle::Material), 30);
    EXPECT_EQ(BundleName(static_cast<eBundle>(31)), "");
}

// Each group's address is built with the .template extension, so the extension alone is not
// enough: the folder must belong to a template group. The last two checks refuse another extension
// and a name inside a subfolder.
TEST(ResourceStationNames, TemplateAddressesNameTheirGroupAndTemplate) {
    for (eBundle bundle : AllBundles()) {
        const auto parsed =
            ResourceStation::TemplateAtAddress(ResourceStation::FileFullPath(bundle, "Thing", ".template"));
        if (IsTemplateBundle(bundle)) {
            ASSERT_TRUE(parsed) << BundleName(bundle);
            EXPECT_EQ(parsed->group, BundleName(bundle));
            EXPECT_EQ(parsed->name, "Thing");
        } else {
            EXPECT_FALSE(parsed) << BundleName(bundle);
        }
    }
    EXPECT_FALSE(ResourceStation::TemplateAtAddress("Templates/UI/PopupUI/Thing.png"));
    EXPECT_FALSE(ResourceStation::TemplateAtAddress("Templates/UI/PopupUI/Sub/Thing.template"));
}

// One load per type for an address that the store does not hold.
struct MissingCase {
    const char* type;
    // The loads differ in asset type; reducing each to a Task<bool> lets one table hold them all.
    std::function<engine::Task<bool>()> load;  // true when something came back
    AssetType assetType;
    const char* address;
};

// The strings are taken by value because a coroutine keeps its parameters in its own frame.
// References to the temporaries that the callers make from literals could dangle once the task is
// suspended.
template <typename T>
engine::Task<bool> LoadsSomething(eBundle bundle, std::string name, std::string extension) {
    auto asset = co_await ResourceStation::LoadAsset<T>(bundle, std::move(name), std::move(extension));
    co_return asset != nullptr;
}

// Three attempts lead to one request to the store, so a miss is remembered as well as a hit. It
// gives an empty result and not a failed task, for an atlas too, while LoadSprite with a missing
// atlas fails.
TEST_F(ResourceStationTest, MissingAssetIsAskedForOnceAndStaysMissing) {
    const MissingCase cases[] = {
        {"text", [] { return LoadsSomething<TextAsset>(eBundle::TextAsset, "MapData_9", ".json"); },
         AssetType::Text, "TextAsset/MapData_9.json"},
        {"sprite", [] { return LoadsSomething<engine::Sprite>(eBundle::AlbumAtlas, "AlbumAtlas99", ".jpg"); },
         AssetType::Sprite, "Art/AlbumAtlas/AlbumAtlas99.jpg"},
        {"texture", [] { return LoadsSomething<engine::Texture>(eBundle::MapBg, "BG_7", ".jpg"); },
         AssetType::Texture, "Art/MapBg/BG_7.jpg"},
        {"clip", [] { return LoadsSomething<engine::AudioClip>(eBundle::Sound, "SE_None", ".wav"); },
         AssetType::AudioClip, "Music/Sound/SE_None.wav"},
        {"atlas",
         [] { return LoadsSomething<engine::SpriteAtlas>(eBundle::SpriteAtlas, "NoAtlas", ".spriteatlas"); },
         AssetType::SpriteAtlas, "Art/SpriteAtlas/NoAtlas.spriteatlas"},
    };
    for (const MissingCase& c : cases) {
        for (int attempt = 0; attempt < 3; ++attempt) {
            auto task = c.load();
            EXPECT_FALSE(Finished(task)) << c.type;
        }
        EXPECT_EQ(Assets().Loads(c.assetType, c.address), 1) << c.type;
    }
}

// The store holds the sprite under .jpg only. The .jpg request comes first and fills the entry,
// and the .png request has the same key and gets the same sprite without asking the store. The
// texture has an equal key but lives in the pool of its own type, so it costs a load.
TEST_F(ResourceStationTest, OneFileAsTwoTypesMakesTwoEntriesAndTheKeyIgnoresTheExtension) {
    auto sprite = Assets().MakeSprite("Festival_400000");
    Assets().Put<engine::Sprite>("Art/Festival/Festival_400000.jpg", sprite);
    Assets().Put<engine::Texture>("Art/Festival/Festival_400000.jpg", Assets().MakeTexture(4, 4));

    auto asJpg = ResourceStation::LoadAsset<engine::Sprite>(eBundle::Festival, "Festival_400000", ".jpg");
    auto asPng = ResourceStation::LoadAsset<engine::Sprite>(eBundle::Festival, "Festival_400000", ".png");
    auto asTexture =
        ResourceStation::LoadAsset<engine::Texture>(eBundle::Festival, "Festival_400000", ".jpg");

    EXPECT_EQ(Finished(asJpg), sprite);
    EXPECT_EQ(Finished(asPng), sprite);  // answered by the entry of the .jpg
    EXPECT_NE(Finished(asTexture), nullptr);
    EXPECT_EQ(Assets().Loads(AssetType::Sprite, "Art/Festival/Festival_400000.png"), 0);
    EXPECT_EQ(Assets().Loads(AssetType::Sprite, "Art/Festival/Festival_400000.jpg"), 1);
    EXPECT_EQ(Assets().Loads(AssetType::Texture, "Art/Festival/Festival_400000.jpg"), 1);
    EXPECT_TRUE(ResourceStation::PoolHasObject(AssetType::Sprite, "Festival_Festival_400000"));
    EXPECT_TRUE(ResourceStation::PoolHasObject(AssetType::Texture, "Festival_Festival_400000"));
}

// Three assets carry the label and two of them share the name BgAtlas00, so three loads leave two
// entries: the later one is loaded but not kept. BG_0 has another label and stays out of the
// lookup.
TEST_F(ResourceStationTest, PreloadByLabelCachesEveryAssetUnderItsNameFirstOneWinning) {
    auto first = Assets().MakeTexture(2, 2);
    auto second = Assets().MakeTexture(3, 3);
    Assets().Put<engine::Texture>("Art/BgAtlas/BgAtlas00.jpg", first);
    Assets().Put<engine::Texture>("Art/BgAtlas/Old/BgAtlas00.png", second);
    Assets().Put<engine::Texture>("Art/BgAtlas/BgAtlasDef.jpg", Assets().MakeTexture(5, 5));
    Assets().Label("Art/BgAtlas/BgAtlas00.jpg", "BgAtlas00", "BgAtlas");
    Assets().Label("Art/BgAtlas/Old/BgAtlas00.png", "BgAtlas00", "BgAtlas");
    Assets().Label("Art/BgAtlas/BgAtlasDef.jpg", "BgAtlasDef", "BgAtlas");
    Assets().Label("Art/MapBg/BG_0.jpg", "BG_0", "MapBg");

    auto lookup = ResourceStation::GetResourceLocations(eBundle::BgAtlas);
    auto locations = Finished(lookup);
    ASSERT_EQ(locations.size(), 3u);
    auto preload = ResourceStation::Preload<engine::Texture>(eBundle::BgAtlas, locations);
    ASSERT_TRUE(preload.IsCompleted());
    preload.Result();
    const int loadsAfterPreload = Assets().TotalLoads();
    EXPECT_EQ(loadsAfterPreload, 3);
    EXPECT_EQ(ResourceStation::PoolCount(AssetType::Texture), 2u);

    auto texture = ResourceStation::LoadAsset<engine::Texture>(eBundle::BgAtlas, "BgAtlas00", ".jpg");
    EXPECT_EQ(Finished(texture), first);
    EXPECT_EQ(Assets().TotalLoads(), loadsAfterPreload);  // from the cache

    // The same file as a sprite is another type: the store is asked once.
    auto sprite = ResourceStation::LoadAsset<engine::Sprite>(eBundle::BgAtlas, "BgAtlas00", ".jpg");
    // No sprite was put at this address, so the result is empty; what counts here is the request
    // itself.
    Finished(sprite);
    EXPECT_EQ(Assets().Loads(AssetType::Sprite, "Art/BgAtlas/BgAtlas00.jpg"), 1);
}

// An empty group is no error: the lookup gives an empty list, and a preload of that list succeeds.
TEST_F(ResourceStationTest, GroupWithoutLabelledAssetsCachesNothing) {
    auto lookup = ResourceStation::GetResourceLocations(eBundle::Tutorial);
    auto locations = Finished(lookup);
    EXPECT_TRUE(locations.empty());
    auto preload = ResourceStation::Preload<engine::Texture>(eBundle::Tutorial, locations);
    EXPECT_TRUE(preload.IsSucceeded());
    EXPECT_EQ(ResourceStation::PoolCount(AssetType::Texture), 0u);
}

// The gate keeps the store's initialisation open until SetResult is called. During the three
// frames the early request must neither finish nor reach the store, hence the count of 0. Once the
// gate opens, the request goes on by itself within a few frames.
TEST_F(ResourceStationTest, RequestsMadeWhileInitRunsWaitForIt) {
    Assets().initGate.emplace();
    Assets().Put<TextAsset>("TextAsset/MapData_0.json",
                            std::make_shared<const TextAsset>(TextAsset{"MapData_0", "{}"}));

    auto init = ResourceStation::Init();
    auto early = ResourceStation::LoadAsset<TextAsset>(eBundle::TextAsset, "MapData_0", ".json");
    StepFrames(3);
    EXPECT_FALSE(init.IsCompleted());
    EXPECT_FALSE(early.IsCompleted());
    EXPECT_EQ(Assets().TotalLoads(), 0);

    Assets().initGate->SetResult();
    EXPECT_TRUE(StepUntil([&] { return early.IsCompleted(); }, 5));
    EXPECT_TRUE(init.IsSucceeded());
    ASSERT_TRUE(early.IsCompleted());
    ASSERT_NE(early.Result(), nullptr);
    EXPECT_EQ(early.Result()->text, "{}");
    EXPECT_TRUE(ResourceStation::IsInitialized());
}

// The load made after the failed Init fails with it instead of hanging or asking the store.
TEST_F(ResourceStationTest, FailedInitFailsTheAwaitingCallers) {
    Assets().failInit = true;
    auto init = ResourceStation::Init();
    auto load = ResourceStation::LoadAsset<TextAsset>(eBundle::TextAsset, "MapData_0", ".json");
    EXPECT_TRUE(init.IsFaulted());
    EXPECT_TRUE(load.IsFaulted());
    EXPECT_FALSE(ResourceStation::IsInitialized());
    EXPECT_EQ(Assets().TotalLoads(), 0);
}

class Marker : public engine::Behaviour {};

class ResourceStationObjectTest : public AssetsFixture {
protected:
    void SetUp() override {
        AssetsFixture::SetUp();
        // The template sets a position of its own, (5, 5, 5), so a clone that ignored the
        // requested position would be noticed.
        engine::Templates::Register("ElementUI", "Cell", [](engine::GameObject& root) {
            root.AddComponent<Marker>();
            root.GetTransform().SetLocalPosition({5, 5, 5});
        });
        engine::Templates::Register("MapObject", "MapObject_Area",
                                    [](engine::GameObject& root) { root.AddComponent<Marker>(); });
    }
};

// The requested position is in world space. Under a parent at (100, 0, 0) the clone must stand at
// (1, 2, 3); taken as a local position it would end up at (101, 2, 3). Two calls give two objects
// and two requests to the store, and nothing enters the pool.
TEST_F(ResourceStationObjectTest, TemplateOfAGroupNotPreloadedIsAskedForAtEveryCallAndNamedAsAClone) {
    engine::GameObject& parent = engine::GameObject::Create("Parent");
    parent.GetTransform().SetPosition({100, 0, 0});
    TemplateCloneOption option;
    option.Parent = &parent.GetTransform();
    option.Position = {1, 2, 3};

    auto first = ResourceStation::LoadObject(eBundle::ElementUI, "Cell", option);
    auto second = ResourceStation::LoadObject(eBundle::ElementUI, "Cell", option);
    engine::GameObject* clone = Finished(first);
    ASSERT_NE(clone, nullptr);
    EXPECT_NE(Finished(second), clone);
    EXPECT_EQ(clone->Name(), "Cell(Clone)");
    EXPECT_EQ(clone->Parent(), &parent);
    EXPECT_EQ(clone->GetTransform().Position(), (engine::Vector3{1, 2, 3}));  // world placement
    EXPECT_EQ(clone->GetTransform().Rotation(), engine::Quaternion::Identity());
    EXPECT_EQ(Assets().Loads(AssetType::Template, "Templates/UI/ElementUI/Cell.template"), 2);
    EXPECT_FALSE(ResourceStation::PoolHasObject(AssetType::Template, "ElementUI_Cell"));
}

// The count is taken after the preload, so the two clones must come from the pooled template. With
// default options a clone has no parent and becomes a root object.
TEST_F(ResourceStationObjectTest, PreloadedTemplateIsClonedWithoutAskingTheStore) {
    Assets().Label("Templates/Game/MapObject/MapObject_Area.template", "MapObject_Area", "MapObject");
    auto lookup = ResourceStation::GetResourceLocations(eBundle::MapObject);
    auto preload = ResourceStation::Preload<TemplateAsset>(eBundle::MapObject, Finished(lookup));
    ASSERT_TRUE(preload.IsSucceeded());
    const int loads = Assets().TotalLoads();

    for (int i = 0; i < 2; ++i) {
        auto clone = ResourceStation::LoadObject(eBundle::MapObject, "MapObject_Area", {});
        engine::GameObject* object = Finished(clone);
        ASSERT_NE(object, nullptr);
        EXPECT_EQ(object->Parent(), nullptr);
        EXPECT_EQ(object->Name(), "MapObject_Area(Clone)");
    }
    EXPECT_EQ(Assets().TotalLoads(), loads);
}

// A missing template fails the task instead of giving null, and the empty scene shows that no
// half-made object is left behind.
TEST_F(ResourceStationObjectTest, MissingTemplateFailsAndClonesNothing) {
    auto clone = ResourceStation::LoadObject(eBundle::PopupUI, "PopupUI_Nothing", {});
    ASSERT_TRUE(clone.IsCompleted());
    EXPECT_TRUE(clone.IsFaulted());
    EXPECT_EQ(engine::SceneManager::ActiveScene().RootCount(), 0);
}

// The three outcomes differ on purpose: a sprite, an empty result for an unknown name in a known
// atlas, and a failed task for an unknown atlas. Both ItemAtlas requests share one load, and the
// atlas is pooled under the SpriteAtlas group.
TEST_F(ResourceStationTest, SpriteOfAnAtlasIsFoundMissingSpriteIsEmptyMissingAtlasFails) {
    Assets().Put<engine::SpriteAtlas>("Art/SpriteAtlas/ItemAtlas.spriteatlas",
                                      Assets().MakeAtlas("ItemAtlas", {"Item_100000"}));
    auto found = ResourceStation::LoadSprite("ItemAtlas", "Item_100000");
    auto missingSprite = ResourceStation::LoadSprite("ItemAtlas", "Item_999999");
    auto missingAtlas = ResourceStation::LoadSprite("SkillAtlas", "Skill_1");

    ASSERT_NE(Finished(found), nullptr);
    EXPECT_EQ(found.Result()->Name(), "Item_100000");
    EXPECT_EQ(Finished(missingSprite), nullptr);
    ASSERT_TRUE(missingAtlas.IsCompleted());
    EXPECT_TRUE(missingAtlas.IsFaulted());
    EXPECT_EQ(Assets().Loads(AssetType::SpriteAtlas, "Art/SpriteAtlas/ItemAtlas.spriteatlas"), 1);
    EXPECT_TRUE(ResourceStation::PoolHasObject(AssetType::SpriteAtlas, "SpriteAtlas_ItemAtlas"));
}

// Table_A is the key that LoadAsset forms from the group Table and the name A, so the entry added
// by hand answers the request. Comparing pointers shows that the second AddToPool did not replace
// the first.
TEST_F(ResourceStationTest, AddToPoolKeepsTheFirstEntryOfAKey) {
    auto kept = std::make_shared<const TextAsset>(TextAsset{"A", "kept"});
    ResourceStation::AddToPool<TextAsset>("Table_A", kept);
    ResourceStation::AddToPool<TextAsset>("Table_A",
                                          std::make_shared<const TextAsset>(TextAsset{"A", "later"}));
    auto text = ResourceStation::LoadAsset<TextAsset>(eBundle::Table, "A", ".json");
    EXPECT_EQ(Finished(text), kept);
    EXPECT_EQ(Assets().TotalLoads(), 0);
}

// Both calls give a table with the same rows, yet the store is asked once: the text stays in the
// pool and the second table is made from it. The address decides the lookup, not the name inside
// the TextAsset, which is just RowsTable here.
TEST_F(ResourceStationTest, LoadTableBuildsANewObjectFromTheCachedText) {
    Assets().Put<TextAsset>("Table/assets_test::RowsTable.json",
                            std::make_shared<const TextAsset>(TextAsset{"RowsTable", "[1,2]"}));
    auto first = ResourceStation::LoadTable<RowsTable>();
    auto second = ResourceStation::LoadTable<RowsTable>();
    EXPECT_EQ(Finished(first).text, "[1,2]");
    EXPECT_EQ(Finished(second).text, "[1,2]");
    EXPECT_EQ(Assets().TotalLoads(), 1);
}

}  // namespace
}  // namespace assets_test
