/*
 * Writes real PNG and atlas files into a fresh folder, loads them through ResourceStation and a
 * CatalogueAssetSource, and checks which textures come out and on which thread they are made. A
 * test adds files and entries, calls UseCatalogue to install a source built from them, then starts
 * loads and steps frames until the tasks finish. Those frames matter, since decoding is handed to
 * worker threads while the textures are made on the main thread. The device counts the textures,
 * and HeldWorkers blocks the pool so that decodings handed over can be counted before they finish.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "core/assets/CatalogueAssetSource.h"
#include "core/assets/ResourceStation.h"
#include "engine/base/MainThread.h"
#include "engine/render/Image.h"
#include "engine/render/NullRenderDevice.h"
#include "engine/render/PngCodec.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/storage/AssetCatalogue.h"
#include "engine/tasks/WorkerPool.h"
#include "engine/testing/HeadlessFixture.h"
#include "engine/testing/TestFolder.h"
#include "tests/engine/render/PngClaiming.h"

namespace assets_test {
namespace {

// A null device that notes the thread of every texture it makes.
class ThreadNotingDevice final : public engine::RenderDevice {
public:
    engine::PixelSize OutputSize() const override { return inner_.OutputSize(); }
    // Notes the calling thread, then forwards to the null device. Overriding this one overload
    // hides the others of the base class, so the using line below brings them back.
    std::shared_ptr<engine::Texture> CreateTexture(int width, int height, std::span<const uint8_t> rgba,
                                                   engine::TextureFilter filter) override {
        if (std::this_thread::get_id() != mainThread_)
            ++madeElsewhere;
        ++made;
        return inner_.CreateTexture(width, height, rgba, filter);
    }
    using RenderDevice::CreateTexture;
    bool UpdateTexture(engine::Texture& texture, std::span<const uint8_t> rgba) override {
        return inner_.UpdateTexture(texture, rgba);
    }
    void SetTextureFilter(engine::Texture& texture, engine::TextureFilter filter) override {
        inner_.SetTextureFilter(texture, filter);
    }
    std::shared_ptr<engine::Texture> CreateRenderTarget(int width, int height) override {
        return inner_.CreateRenderTarget(width, height);
    }
    bool SetRenderTarget(engine::Texture* target) override { return inner_.SetRenderTarget(target); }
    void Clear(engine::Color color) override { inner_.Clear(color); }
    void SetClipRect(std::optional<engine::Rect> clip) override { inner_.SetClipRect(clip); }
    std::optional<engine::Rect> ClipRect() const override { return inner_.ClipRect(); }
    engine::Image ReadPixels() override { return inner_.ReadPixels(); }
    void Present() override {}

    int made = 0;
    int madeElsewhere = 0;

protected:
    void DrawTrianglesImpl(const engine::Texture*, std::span<const engine::Vertex>,
                           std::span<const int>) override {}

private:
    engine::NullRenderDevice inner_;
    // Taken when the device is built. The device is a member of the fixture, which gtest builds
    // afresh for each test on the thread that runs it and steps its frames.
    std::thread::id mainThread_ = std::this_thread::get_id();
};

// A content folder of its own with pictures written as the art generator writes them, over the
// desktop store; the pictures become textures of a device that notes where they were made.
class PicturePreloadTest : public engine::HeadlessFixture {
protected:
    void SetUp() override {
        HeadlessFixture::SetUp();
        root_ = engine::testing::FreshFolderFor(BRIM_TEST_OUTPUT_DIR, "picture-preload");
        engine::SceneRenderer::Install(device_);
    }
    void TearDown() override {
        engine::SceneRenderer::Uninstall();
        HeadlessFixture::TearDown();
    }

    // A picture of the given size under the content folder; its catalogue entry in `label`.
    void AddPicture(const std::string& file, int width, int height, const std::string& label = "Tutorial") {
        WriteBytes(file,
                   engine::PngCodec::Encode(engine::Image(width, height, engine::Color32{200, 80, 40, 255})));
        // The first field is the address asked for, the second the file read for it. They are
        // equal for a picture, while the atlas entries further down pair a .spriteatlas address
        // with a .json file.
        entries_.push_back({file, file, "texture", {label}});
    }
    void WriteBytes(const std::string& file, const std::vector<uint8_t>& bytes) {
        std::filesystem::create_directories((root_ / file).parent_path());
        std::ofstream out(root_ / file, std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    // Builds the source from the entries added so far, so pictures must be added before this call.
    // ResourceStation owns the source afterwards; the reference must not be used once another
    // source is set.
    CatalogueAssetSource& UseCatalogue() {
        engine::AssetCatalogue catalogue(root_);
        for (const engine::AssetEntry& entry : entries_)
            catalogue.Add(entry);
        auto source = std::make_unique<CatalogueAssetSource>(std::move(catalogue));
        CatalogueAssetSource& installed = *source;
        ResourceStation::SetSource(std::move(source));
        return installed;
    }
    // Frames run until the task has finished; before each, the worker threads finish what they have.
    template <typename T>
    bool StepUntilDone(const engine::Task<T>& task) {
        return StepUntil([&task] { return task.IsCompleted(); }, 3000);
    }
    // Looks up the group's locations, then turns them into pooled textures. A failed ASSERT leaves
    // only this helper, and the calling test goes on with its own checks.
    void PreloadGroup(eBundle bundle) {
        auto lookup = ResourceStation::GetResourceLocations(bundle);
        ASSERT_TRUE(StepUntilDone(lookup));
        auto load = ResourceStation::Preload<engine::Texture>(bundle, lookup.Result());
        ASSERT_TRUE(StepUntilDone(load));
        ASSERT_TRUE(load.IsSucceeded());
    }
    // Steps no frame: a pooled asset must be there as soon as it is asked for, so an open task
    // means the cache was missed. EXPECT stands here because gtest's ASSERT cannot be used in a
    // function that returns a value.
    std::shared_ptr<engine::Texture> Cached(eBundle bundle, const std::string& name) {
        auto load = ResourceStation::LoadAsset<engine::Texture>(bundle, name, ".png");
        EXPECT_TRUE(load.IsCompleted()) << "cached: " << name;
        return load.IsCompleted() ? load.Result() : nullptr;
    }

    std::filesystem::path root_;
    std::vector<engine::AssetEntry> entries_;
    ThreadNotingDevice device_;
};

// The sizes run from 16 by 9 for T0 to 200 by 32 for T23, each different, so a texture kept under
// another picture's name would show.
TEST_F(PicturePreloadTest, EveryPictureOfAGroupBecomesATextureMadeOnTheMainThread) {
    for (int i = 0; i < 24; ++i)
        AddPicture("Art/Tutorial/T" + std::to_string(i) + ".png", 16 + 8 * i, 9 + i);
    UseCatalogue();

    PreloadGroup(eBundle::Tutorial);

    EXPECT_EQ(ResourceStation::PoolCount(AssetType::Texture), 24u);
    for (int i = 0; i < 24; ++i) {
        const std::shared_ptr<engine::Texture> texture = Cached(eBundle::Tutorial, "T" + std::to_string(i));
        ASSERT_NE(texture, nullptr) << i;
        EXPECT_EQ(texture->Width(), 16 + 8 * i);
        EXPECT_EQ(texture->Height(), 9 + i);
    }
    EXPECT_EQ(device_.made, 24);
    EXPECT_EQ(device_.madeElsewhere, 0);
}

// The folder is not part of the pool key, so both files come to Tutorial_Same and only one can be
// kept. The width tells which: 2048 for the one in A, 2 for the one in B.
TEST_F(PicturePreloadTest, OfTwoPicturesOfOneNameTheFirstInTheGroupsOrderWinsWhicheverDecodesFirst) {
    // The first is large, the second tiny: the second finishes first.
    AddPicture("Art/Tutorial/A/Same.png", 2048, 1024);
    AddPicture("Art/Tutorial/B/Same.png", 2, 2);
    UseCatalogue();

    PreloadGroup(eBundle::Tutorial);

    auto load = ResourceStation::LoadAsset<engine::Texture>(eBundle::Tutorial, "Same", ".png");
    ASSERT_TRUE(load.IsCompleted());
    ASSERT_NE(load.Result(), nullptr);
    EXPECT_EQ(load.Result()->Width(), 2048);
}

TEST_F(PicturePreloadTest, APictureThatDoesNotDecodeIsLoggedOnceAndLoadsAsNothing) {
    AddPicture("Art/Tutorial/Good.png", 32, 32);
    WriteBytes("Art/Tutorial/Broken.png", {0x89, 'P', 'N', 'G', 1, 2, 3});
    entries_.push_back({"Art/Tutorial/Broken.png", "Art/Tutorial/Broken.png", "texture", {"Tutorial"}});
    CatalogueAssetSource& source = UseCatalogue();
    // Decoded ahead first, as the start-up does, then preloaded.
    std::vector<std::pair<AssetType, AssetLocation>> ahead;
    for (AssetLocation& location : source.LocationsWithLabel("Tutorial"))
        ahead.emplace_back(AssetType::Texture, std::move(location));
    auto decoding = source.DecodeAhead(std::move(ahead));
    ASSERT_TRUE(StepUntilDone(decoding));

    PreloadGroup(eBundle::Tutorial);

    size_t warnings = 0;
    // Each line that holds the message adds 1. The broken file is met twice, by the decoding ahead
    // and by the preload, and a total of 1 shows that the warning is not repeated.
    for (const std::string& line : Log().Lines(engine::LogLevel::Warning))
        warnings +=
            line.find("Art/Tutorial/Broken.png is not a picture; loaded as nothing") != std::string::npos;
    EXPECT_EQ(warnings, 1u);
    EXPECT_TRUE(Log().Contains(engine::LogLevel::Error, "Image decode failed"));
    // A picture that fails leaves no entry and does not fail its group: PreloadGroup has already
    // asserted success.
    EXPECT_FALSE(ResourceStation::PoolHasObject(AssetType::Texture, "Tutorial_Broken"));
    EXPECT_NE(Cached(eBundle::Tutorial, "Good"), nullptr);
}

TEST_F(PicturePreloadTest, APictureAskedForAgainWhileItDecodesIsDecodedOnceAndStaysResident) {
    AddPicture("Art/Tutorial/Once.png", 640, 360);
    CatalogueAssetSource& source = UseCatalogue();

    auto first = source.LoadTextureAsync("Art/Tutorial/Once.png");
    // No frame runs between the two requests, so the second arrives while the first is still open
    // and has to join it.
    auto second = source.LoadTextureAsync("Art/Tutorial/Once.png");
    ASSERT_TRUE(StepUntilDone(first));
    ASSERT_TRUE(StepUntilDone(second));

    ASSERT_NE(first.Result(), nullptr);
    EXPECT_EQ(first.Result(), second.Result());
    EXPECT_EQ(device_.made, 1);
    // A later request as a sprite finds it resident.
    EXPECT_EQ(source.LoadTexture("Art/Tutorial/Once.png"), first.Result());
    EXPECT_NE(source.LoadSprite("Art/Tutorial/Once.png"), nullptr);
    EXPECT_EQ(device_.made, 1);
}

// Two routes want the same 12 pictures at once. A count of 12 textures, not 24, shows that they
// share the results whichever reaches a picture first.
TEST_F(PicturePreloadTest, PicturesDecodedAheadAreNotDecodedAgainByTheirGroupsPreload) {
    for (int i = 0; i < 12; ++i)
        AddPicture("Art/Tutorial/P" + std::to_string(i) + ".png", 300 + i, 200);
    CatalogueAssetSource& source = UseCatalogue();
    std::vector<std::pair<AssetType, AssetLocation>> ahead;
    for (AssetLocation& location : source.LocationsWithLabel("Tutorial"))
        ahead.emplace_back(AssetType::Texture, std::move(location));
    // The preload starts while the decoding ahead is under way.
    auto decoding = source.DecodeAhead(std::move(ahead));

    PreloadGroup(eBundle::Tutorial);
    ASSERT_TRUE(StepUntilDone(decoding));

    EXPECT_EQ(ResourceStation::PoolCount(AssetType::Texture), 12u);
    EXPECT_EQ(device_.made, 12) << "one texture per picture";
}

// Both atlases use one list, whose two 32 by 32 sprites are the halves of a 64 by 32 picture; only
// Icons has a .png beside its .json. That picture has no catalogue entry of its own, so it must be
// found from the atlas.
TEST_F(PicturePreloadTest, SpriteAtlasesPreloadWithTheirPicturesAndOneWithoutIsLogged) {
    WriteBytes("Art/SpriteAtlas/Icons.png",
               engine::PngCodec::Encode(engine::Image(64, 32, engine::Color32{0, 0, 255, 255})));
    const std::string list =
        R"({"sprites":[{"name":"Left","x":0,"y":0,"w":32,"h":32},{"name":"Right","x":32,"y":0,"w":32,"h":32}]})";
    WriteBytes("Art/SpriteAtlas/Icons.json", std::vector<uint8_t>(list.begin(), list.end()));
    WriteBytes("Art/SpriteAtlas/Bare.json", std::vector<uint8_t>(list.begin(), list.end()));
    entries_.push_back(
        {"Art/SpriteAtlas/Icons.spriteatlas", "Art/SpriteAtlas/Icons.json", "atlas", {"SpriteAtlas"}});
    entries_.push_back(
        {"Art/SpriteAtlas/Bare.spriteatlas", "Art/SpriteAtlas/Bare.json", "atlas", {"SpriteAtlas"}});
    UseCatalogue();

    auto lookup = ResourceStation::GetResourceLocations(eBundle::SpriteAtlas);
    ASSERT_TRUE(StepUntilDone(lookup));
    auto load = ResourceStation::Preload<engine::SpriteAtlas>(eBundle::SpriteAtlas, lookup.Result());
    ASSERT_TRUE(StepUntilDone(load));

    EXPECT_EQ(ResourceStation::PoolCount(AssetType::SpriteAtlas), 1u);
    auto sprite = ResourceStation::LoadSprite("Icons", "Right");
    ASSERT_TRUE(sprite.IsCompleted());
    EXPECT_NE(sprite.Result(), nullptr);
    EXPECT_TRUE(Log().Contains(engine::LogLevel::Warning,
                               "Sprite atlas Art/SpriteAtlas/Bare.spriteatlas has no picture"));
    EXPECT_EQ(device_.madeElsewhere, 0);
}

// While every worker is held, what the loads handed over stays unfinished; the workers go on once the
// hold ends.
class HeldWorkers {
public:
    HeldWorkers() {
        // One spinning job for each worker takes up the whole pool. Each job holds its own share
        // of the flag, so it can still read the flag after this object is gone.
        for (int i = 0; i < engine::WorkerPool::WorkerCount(); ++i)
            engine::WorkerPool::Post([release = release_] {
                while (!release->load())
                    std::this_thread::yield();
            });
        // Read after the spinning jobs are posted, so they belong to the baseline. With 4 workers
        // and an idle pool it is 4; one decoding posted later makes 5, which HandedOver gives as
        // 1.
        held_ = engine::WorkerPool::Unfinished();
    }
    // Lets the workers go even when a failed ASSERT leaves the test early. Releasing a second time
    // changes nothing.
    ~HeldWorkers() { Release(); }
    void Release() { release_->store(true); }
    // The decodings handed to the workers since the hold began (while it lasts).
    size_t HandedOver() const { return engine::WorkerPool::Unfinished() - held_; }

private:
    std::shared_ptr<std::atomic<bool>> release_ = std::make_shared<std::atomic<bool>>(false);
    size_t held_ = 0;
};

// The decoded pixels of the asynchronous loads stay within the decoding budget: of two pictures that
// together claim more, the second is handed to a worker only once the first is done, however large the
// claims of their headers; a picture alone may take more.
TEST_F(PicturePreloadTest, APictureWaitsForTheDecodingBudgetWhateverItsHeaderClaims) {
    // 9 MB of pixels each: one fits the budget, two do not.
    constexpr int Side = 1500;
    // Keeps the cases meaningful if the budget changes: 1500 * 1500 * 4 is 9,000,000 bytes, so the
    // budget must be at least that and less than 18,000,000.
    static_assert(size_t{Side} * Side * 4 <= CatalogueAssetSource::DecodingBudget &&
                  2 * size_t{Side} * Side * 4 > CatalogueAssetSource::DecodingBudget);
    AddPicture("Art/Tutorial/Big.png", Side, Side);
    AddPicture("Art/Tutorial/Other.png", Side, Side);
    AddPicture("Art/Tutorial/Small.png", 8, 8);
    // Headers whose sides multiply out past any size (read as nothing by every decoder).
    WriteBytes("Art/Tutorial/Claim.png", engine::testing::PngClaiming(0x80000000u, 0x80000000u));
    // Claim, above, names 2^31 by 2^31 pixels. At 4 bytes each that is 2^64, which wraps to 0 in
    // 64 bits, so a plain product would make it look free. Widest has 2^32 - 1 on each side.
    WriteBytes("Art/Tutorial/Widest.png", engine::testing::PngClaiming(0xFFFFFFFFu, 0xFFFFFFFFu));
    for (const char* file : {"Art/Tutorial/Claim.png", "Art/Tutorial/Widest.png"})
        entries_.push_back({file, file, "texture", {"Tutorial"}});
    const struct {
        const char* what;
        const char* first;
        const char* second;
        bool waits;
    } cases[] = {
        {"two that together exceed the budget", "Art/Tutorial/Big.png", "Art/Tutorial/Other.png", true},
        {"two that fit it", "Art/Tutorial/Big.png", "Art/Tutorial/Small.png", false},
        {"a claim past any size after a picture", "Art/Tutorial/Small.png", "Art/Tutorial/Claim.png", true},
        {"a picture after a claim past any size", "Art/Tutorial/Widest.png", "Art/Tutorial/Small.png", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A source of its own: nothing decoded before is resident.
        CatalogueAssetSource& fresh = UseCatalogue();
        HeldWorkers held;
        // Both requests are made and counted with no frame between them, and the held workers
        // finish nothing, so the count shows what the budget let through. Big and Small need
        // 9,000,256 bytes and both go out: 2. Widest goes out because nothing else is being
        // decoded, and Small waits behind it: 1.
        auto first = fresh.LoadTextureAsync(c.first);
        auto second = fresh.LoadTextureAsync(c.second);
        EXPECT_EQ(held.HandedOver(), c.waits ? 1u : 2u);
        // Neither load can finish while the workers are held, so they are let go before the waits.
        // Both loads then end before the next round replaces the source.
        held.Release();
        ASSERT_TRUE(StepUntilDone(first));
        ASSERT_TRUE(StepUntilDone(second));
    }
}

}  // namespace
}  // namespace assets_test
