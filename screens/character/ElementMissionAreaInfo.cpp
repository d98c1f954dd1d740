/*
 * Fills one row with a search point's picture, kind badge, name, requirements and reward frames,
 * and registers the template that builds such a row. SetData copies the table row and starts
 * Refresh as a task on the row's lifetime; SearchPointCard does the drawing through a Parts bundle
 * that points at this row's frame list. The drawing suspends, so runs can overlap: a refresh
 * number kept in the row, and remembered by each run, decides which run may still finish. The
 * ready flag drops when a run starts and rises only after the newest one has laid out its text.
 */
#include "screens/character/ElementMissionAreaInfo.h"

#include <utility>

#include "core/assets/eBundle.h"
#include "core/pool/PoolSystem.h"
#include "data/tables/manager/TableManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/tasks/RunOwned.h"
#include "player/profile/PlayerInfoManager.h"
#include "screens/profile/SearchPointCard.h"
#include "widgets/screen/ScreenArt.h"
#include "widgets/screen/ScreenLayout.h"

namespace {

// Horizontal room for each reward frame: with three frames the requirements move to x = 3 * 70 =
// 210.
constexpr float FrameStep = 70.0f;
constexpr float RequirementY = -40.0f;

}  // namespace

void ElementMissionAreaInfo::PlaceRequirements(float x) {
    if (TextConidtion)
        TextConidtion->GetRectTransform().SetAnchoredPosition({x, RequirementY});
}

void ElementMissionAreaInfo::SetData(int searchPointID) {
    searchPointID_ = searchPointID;
    // An unknown id gives null; a default row then replaces the old data, so Data() does not go on
    // describing the previous point.
    const SearchPointData* row = TableManager::SearchPointTable.GetData(searchPointID);
    searchPointData_ = row != nullptr ? *row : SearchPointData{};
    engine::RunOwned(Lifetime(), [this] { return Refresh(); }).Forget();
}

void ElementMissionAreaInfo::RecoverElement() {
    SearchPointCard::RecoverFrames(ElementItemFrame5s);
}

engine::Task<void> ElementMissionAreaInfo::Refresh() {
    // Taking a new number outdates a run that is still suspended: if it started as 1 and this one
    // is 2, its own test fails from here on.
    const unsigned refresh = ++refresh_;
    ready_ = false;
    // An unknown kind keeps the icon it had, shown.
    if (ImageType)
        ImageType->GetGameObject().SetActive(true);
    SearchPointCard::ShowTypeIcon(ImageType, searchPointData_.Subtype);
    if (TextConidtion)
        TextConidtion->SetText("");
    const bool unlocked = PlayerInfoManager::HaveSearchPointUnlock(searchPointID_);
    SearchPointCard::Parts parts{ImageIcon,     SpriteUnknow, IconsizeDelta,      TextName,
                                 TextConidtion, RewardGroup,  &ElementItemFrame5s};
    // The lambda is the staleness test for Show. When Show returns false this run stops without
    // touching the layout or ready_.
    const bool shown =
        co_await SearchPointCard::Show(std::move(parts), searchPointID_, searchPointData_, unlocked,
                                       [this, refresh] { return refresh != refresh_; });
    if (!shown)
        co_return;
    // Read after the await, because Show works on the frame list through the pointer in Parts. Two
    // frames put the text at 140, a locked point puts it at 0.
    PlaceRequirements(unlocked ? FrameStep * static_cast<float>(ElementItemFrame5s.size()) : 0.0f);
    co_await SearchPointCard::Relayout(TextConidtion);
    // Relayout suspends as well, so a newer SetData may have come in between; without this test
    // the old run would report ready while the new one is still loading.
    if (refresh == refresh_)
        ready_ = true;
}

void ElementMissionAreaInfo::RegisterTemplate() {
    engine::Templates::RegisterUI(
        std::string(BundleName(eBundle::ElementUI)), TemplateName, [](engine::GameObject& root) {
            using L = ScreenLayout;
            root.GetRectTransform()->SetSizeDelta({900.0f, 170.0f});
            auto& row = root.AddComponent<ElementMissionAreaInfo>();
            L::Box(root, "ImageBack", {0.0f, 0.0f}, {896.0f, 166.0f}, {0.96f, 0.90f, 0.76f, 1.0f});
            row.ImageIcon =
                &L::Box(root, "ImageIcon", {-360.0f, 0.0f}, {120.0f, 120.0f}, engine::Color::White());
            row.ImageType =
                &L::Box(root, "ImageType", {-300.0f, 50.0f}, {48.0f, 48.0f}, engine::Color::White());
            // The name starts clear of the kind badge on the picture's corner.
            row.TextName = &L::Label(root, "TextName", {-90.0f, 50.0f}, {320.0f, 50.0f}, 30,
                                     {0.39f, 0.22f, 0.06f, 1.0f}, engine::TextAnchor::MiddleLeft);
            engine::GameObject& rewards = L::Node(root, "RewardGroup", {-180.0f, -40.0f}, {240.0f, 70.0f});
            row.RewardGroup = rewards.GetRectTransform();
            // PlaceRequirements moves the label inside this node, so its x offsets count from here
            // and not from the row.
            engine::GameObject& requirementSpace =
                L::Node(root, "Requirements", {120.0f, 0.0f}, {400.0f, 160.0f});
            row.TextConidtion = &L::Label(requirementSpace, "TextConidtion", {0.0f, -40.0f}, {400.0f, 110.0f},
                                          26, L::Ink, engine::TextAnchor::UpperLeft);
            ScreenArt::Load(
                row.Lifetime(), ScreenArt::IconUnknown,
                [image = engine::ObjRef<ElementMissionAreaInfo>(&row)](const ScreenArt::SpritePtr& s) {
                    if (image)
                        image->SpriteUnknow = s;
                });
        });
}
