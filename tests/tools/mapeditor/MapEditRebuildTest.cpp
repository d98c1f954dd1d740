/*
 * Checks that two overlapping rebuilds of one marker layer end with a single set of markers. A
 * template source whose set-up waits on a gate is installed first, then the view is built and a
 * layout loaded. Two rebuilds are started and held at the gate, and once it opens, the view's
 * marker list and the layer's children are both compared with the store.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>

#include "core/assets/IAssetSource.h"
#include "core/assets/ResourceStation.h"
#include "core/assets/TemplateAsset.h"
#include "engine/core/Templates.h"
#include "engine/tasks/TaskCompletionSource.h"
#include "tests/tools/mapeditor/MapEditorFixture.h"
#include "ui/station/UiRoot.h"

namespace mapeditor_test {
namespace {

using Store = MapDataEditorSystem;

// Templates registered in code, served only once the test opens the store's set-up: every marker the
// view asks for waits until then, so two rebuilds of one layer overlap.
class GatedTemplateSource : public IAssetSource {
public:
    // Completing this lets the set-up finish, and with it the loads waiting for it.
    engine::TaskCompletionSource<void> gate;

    engine::Task<void> Initialize() override { co_await gate.Task(); }
    std::vector<AssetLocation> LocationsWithLabel(std::string_view) override { return {}; }
    // Other kinds of asset answer at once with null; only templates are served.
    std::shared_ptr<const TextAsset> LoadText(const std::string&) override { return nullptr; }
    std::shared_ptr<engine::Texture> LoadTexture(const std::string&) override { return nullptr; }
    std::shared_ptr<const engine::Sprite> LoadSprite(const std::string&) override { return nullptr; }
    std::shared_ptr<const engine::SpriteAtlas> LoadSpriteAtlas(const std::string&) override {
        return nullptr;
    }
    std::shared_ptr<const engine::AudioClip> LoadAudioClip(const std::string&) override { return nullptr; }
    std::shared_ptr<const MaterialAsset> LoadMaterial(const std::string&) override { return nullptr; }
    std::shared_ptr<const TemplateAsset> LoadTemplate(const std::string& address) override {
        // An address that cannot be parsed, or that names a template not registered, gives null.
        // Has reads the group and name before they are moved into the asset, so the order matters.
        auto parsed = ResourceStation::TemplateAtAddress(address);
        if (!parsed || !engine::Templates::Has(parsed->group, parsed->name))
            return nullptr;
        return std::make_shared<const TemplateAsset>(std::move(*parsed));
    }
    engine::Task<CatalogueUpdateCheck> CheckForCatalogueUpdates() override {
        co_return CatalogueUpdateCheck{};
    }
    engine::Task<void> UpdateCatalogues(std::vector<std::string>, std::function<void(float)>) override {
        co_return;
    }
    std::vector<ResourceLocator> ResourceLocators() override { return {}; }
};

// Uses the store fixture and builds the interface itself, because the gated source has to be in
// place before the view loads any marker.
class MapEditRebuildTest : public StoreFixture {};

TEST_F(MapEditRebuildTest, ARebuildStartedWhileAnotherWaitsSupersedesItAndNoMarkerIsLeftTwice) {
    auto owned = std::make_unique<GatedTemplateSource>();
    // Taken before ownership passes to the station, so that the test can still reach the gate.
    GatedTemplateSource& source = *owned;
    ResourceStation::SetSource(std::move(owned));
    MapEditorSetup::RegisterTemplates();
    UIStation& station = UiRoot::Build();
    StepFrame();
    // The view comes straight from the registered templates and not through the source, so it can
    // be made while the gate is closed.
    auto* view = engine::Templates::InstantiateAs<MainUI_MapEdit_View>(BundleName(eBundle::MainUI),
                                                                       MainUI_MapEdit_View::TemplateName);
    ASSERT_NE(view, nullptr);
    engine::Task<void> init = view->Init(station);
    ASSERT_TRUE(StepUntil([&] { return init.IsCompleted(); }));
    view->Show();
    CopySample(0);
    ASSERT_TRUE(Store::Load(0));

    // Neither task is awaited before the other starts, so the second rebuild begins while the
    // first is still pending.
    engine::Task<void> first = view->RefreshElement(eMapEditKind::Building);
    engine::Task<void> second = view->RefreshElement(eMapEditKind::Building);
    StepFrames(3);
    // If either had finished here, the rebuilds would not overlap and the checks below would prove
    // nothing.
    EXPECT_FALSE(first.IsCompleted()) << "both wait for their first marker";
    EXPECT_FALSE(second.IsCompleted());
    source.gate.SetResult();
    ASSERT_TRUE(StepUntil([&] { return first.IsCompleted() && second.IsCompleted(); }));

    std::vector<int> ids;
    for (const auto& marker : view->Markers(eMapEditKind::Building))
        ids.push_back(marker->ID);
    // Comparing with the keys covers order, gaps and repeats at once.
    EXPECT_EQ(ids, Store::Get_BuildingSettings()->Keys());
    int shown = 0;
    engine::GameObject& layer = view->Layer(eMapEditKind::Building)->GetGameObject();
    // Counts the layer's active children and not the view's list, because a marker left behind by
    // the superseded rebuild could be missing from that list and still be drawn.
    for (int i = 0; i < layer.ChildCount(); ++i)
        shown += layer.GetChild(i)->ActiveSelf() ? 1 : 0;
    EXPECT_EQ(shown, static_cast<int>(Store::Get_BuildingSettings()->size()))
        << "no marker twice on the layer";
}

}  // namespace
}  // namespace mapeditor_test
