#include "screens/character/ElementMissionAreaInfo.h"

#include <utility>

#include "core/assets/eBundle.h"
#include "core/localization/LocalizationManager.h"
#include "core/localization/TextPlaceholders.h"
#include "core/pool/PoolSystem.h"
#include "data/tables/manager/TableManager.h"
#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/tasks/Awaitables.h"
#include "engine/tasks/RunOwned.h"
#include "player/profile/PlayerInfoManager.h"
#include "screens/character/CharacterLook.h"
#include "screens/profile/ElementGallery_HuntingPoint.h"
#include "screens/widgets/ScreenArt.h"
#include "screens/widgets/ScreenLayout.h"
#include "widgets/frames/SearchPointPicture.h"

namespace {

using Gallery = ElementGallery_HuntingPoint;
constexpr float FrameStep = 70.0f;
constexpr float RequirementY = -40.0f;

}  // namespace

std::string ElementMissionAreaInfo::AttributeText(int attribute, int attributeValue,
                                                  const std::string& format) {
    const std::string key = Gallery::AttributeKey(attribute);
    if (key.empty())
        return "";
    return TextPlaceholders::Fill(format, {LocalizationManager::GetTranslation(
                                              LocalizationTable::UI, key, {std::to_string(attributeValue)})});
}

std::string ElementMissionAreaInfo::Requirements(const std::string& format) const {
    return " " + LocalizationManager::GetTranslation(LocalizationTable::UI, "HuntCondition") + "\n" +
           AttributeText(searchPointData_.Attribute1, searchPointData_.Attribute1_Value, format) + "\n" +
           AttributeText(searchPointData_.Attribute2, searchPointData_.Attribute2_Value, format);
}

void ElementMissionAreaInfo::PlaceRequirements(float x) {
    if (TextConidtion)
        TextConidtion->GetRectTransform().SetAnchoredPosition({x, RequirementY});
}

void ElementMissionAreaInfo::SetData(int searchPointID) {
    searchPointID_ = searchPointID;
    const SearchPointData* row = TableManager::SearchPointTable.GetData(searchPointID);
    searchPointData_ = row != nullptr ? *row : SearchPointData{};
    engine::RunOwned(Lifetime(), [this] { return Refresh(); }).Forget();
}

void ElementMissionAreaInfo::SetupTypeIcon() {
    if (!ImageType)
        return;
    ImageType->GetGameObject().SetActive(true);
    const char* icon = Gallery::TypeIconName(searchPointData_.Subtype);
    if (icon == nullptr)
        return;  // an unknown kind keeps the icon it had
    if (*icon == '\0') {
        ImageType->GetGameObject().SetActive(false);
        return;
    }
    CharacterLook::AtlasIcon(ImageType, "IconAtlas", icon);
}

void ElementMissionAreaInfo::RecoverElement() {
    for (auto& frame : ElementItemFrame5s)
        if (frame)
            PoolSystem::Recover(eBundle::ElementUI, frame.Get());
    ElementItemFrame5s.clear();
}

engine::Task<void> ElementMissionAreaInfo::SetupReward(unsigned refresh) {
    for (int item : {searchPointData_.Item_Id1, searchPointData_.Item_Id2, searchPointData_.Item_Id3}) {
        if (item == Gallery::ItemNone)
            continue;
        TemplateCloneOption option;
        if (RewardGroup)
            option.Parent = &RewardGroup->GetGameObject().GetTransform();
        ElementItemFrame5* frame = nullptr;
        try {
            frame = co_await PoolSystem::Get<ElementItemFrame5>(eBundle::ElementUI, Gallery::RewardTemplate,
                                                                option);
        } catch (const std::exception& error) {
            engine::Log::Error(std::string("ElementMissionAreaInfo: no reward frame (") + error.what() + ")");
            co_return;
        }
        if (refresh != refresh_) {
            PoolSystem::Recover(eBundle::ElementUI, frame);
            co_return;
        }
        frame->SetData(item);
        ElementItemFrame5s.emplace_back(frame);
    }
}

engine::Task<void> ElementMissionAreaInfo::Refresh() {
    const unsigned refresh = ++refresh_;
    ready_ = false;
    SetupTypeIcon();
    if (TextConidtion)
        TextConidtion->SetText("");
    if (!PlayerInfoManager::HaveSearchPointUnlock(searchPointID_)) {
        if (ImageIcon) {
            ImageIcon->SetSprite(SpriteUnknow);
            ImageIcon->GetRectTransform().SetSizeDelta(Gallery::UnknownSize);
            ImageIcon->GetGameObject().SetActive(true);
        }
        if (TextName)
            TextName->SetText(Gallery::UnknownName);
        if (RewardGroup)
            RewardGroup->GetGameObject().SetActive(false);
        RecoverElement();
        if (TextConidtion)
            TextConidtion->SetText(Requirements(Gallery::AttributeFormat));
        PlaceRequirements(0.0f);
    } else {
        if (ImageIcon)
            ImageIcon->GetGameObject().SetActive(false);
        SpritePtr picture = co_await SearchPointPicture::Load(searchPointID_);
        if (refresh != refresh_)
            co_return;
        if (ImageIcon) {
            ImageIcon->SetSprite(std::move(picture));
            ImageIcon->GetRectTransform().SetSizeDelta(IconsizeDelta);
            ImageIcon->GetGameObject().SetActive(true);
        }
        if (TextName)
            TextName->SetText(LocalizationManager::GetTranslation("SearchPoint", searchPointData_.Localname));
        if (RewardGroup)
            RewardGroup->GetGameObject().SetActive(true);
        RecoverElement();
        co_await SetupReward(refresh);
        if (refresh != refresh_)
            co_return;
        if (TextConidtion)
            TextConidtion->SetText(Requirements(Gallery::AttributeFormat2));
        PlaceRequirements(FrameStep * static_cast<float>(ElementItemFrame5s.size()));
    }
    if (TextConidtion) {
        engine::ObjRef<engine::ui::Text> text = TextConidtion;
        text->GetGameObject().SetActive(false);
        co_await engine::DelayFrames(Gallery::ConditionRelayoutFrames);
        if (text)
            text->GetGameObject().SetActive(true);
    }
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
