#include "screens/profile/ElementGallery_HuntingPoint.h"

#include <exception>

#include "core/assets/ResourceStation.h"
#include "core/assets/TemplateCloneOption.h"
#include "core/assets/eBundle.h"
#include "core/localization/LocalizationManager.h"
#include "core/localization/TextPlaceholders.h"
#include "core/pool/PoolSystem.h"
#include "data/save/SaveDataSystem.h"
#include "data/tables/manager/TableManager.h"
#include "data/tables/tasks/SearchPointTable.h"
#include "engine/base/Log.h"
#include "engine/tasks/Awaitables.h"
#include "engine/tasks/RunOwned.h"
#include "player/profile/PlayerInfoManager.h"
#include "screens/widgets/ScreenArt.h"
#include "widgets/frames/ElementItemFrame5.h"
#include "widgets/frames/SearchPointPicture.h"

namespace {

constexpr const char* IconAtlas = "IconAtlas";

}  // namespace

const char* ElementGallery_HuntingPoint::TypeIconName(int subtype) {
    switch (subtype) {
        case SearchPointTable::SubTypeGround:
            return "TypeGround";
        case SearchPointTable::SubTypeWater:
            return "TypeWater";
        case SearchPointTable::SubTypeSky:
            return "TypeSky";
        case SearchPointTable::SubTypeLegend:
            return "TypeLegend";
        case SearchPointTable::SubTypeMachine:
            return "TypeMachine";
        case SearchPointTable::SubTypePlant:
            return "TypePlant";
        case SearchPointTable::SubTypeOre:
            return "TypeOre";
        case SearchPointTable::SubTypeTreasure:
            return "TypeTreasure";
        case SearchPointTable::SubTypeOther:
            return "";
        default:
            return nullptr;
    }
}

const char* ElementGallery_HuntingPoint::AttributeKey(int attribute) {
    switch (attribute) {
        case 0:
            return "StaminaValue";
        case 1:
            return "StrengthValue";
        case 2:
            return "AgileValue";
        case 3:
            return "CollectValue";
        case 4:
            return "SpiritualityValue";
        default:
            return "";
    }
}

void ElementGallery_HuntingPoint::Awake() {
    if (!SpriteUnknow)
        ScreenArt::Load(Lifetime(), ScreenArt::IconUnknown, [this](const ScreenArt::SpritePtr& sprite) {
            SpriteUnknow = sprite;
            // A refresh that came first shows the silhouette now.
            if (ImageIcon && ObjectUnknowBlock && ObjectUnknowBlock->ActiveSelf())
                ImageIcon->SetSprite(sprite);
        });
}

void ElementGallery_HuntingPoint::SetData(int searchPointID) {
    SearchPointID = searchPointID;
    if (const SearchPointData* row = TableManager::SearchPointTable.GetData(searchPointID))
        searchPointData = *row;
    if (ImageType) {
        const char* icon = TypeIconName(searchPointData.Subtype);
        if (icon != nullptr && *icon == '\0') {
            ImageType->GetGameObject().SetActive(false);
        } else if (icon != nullptr) {
            ImageType->GetGameObject().SetActive(true);
            engine::ObjRef<engine::ui::Image> image = ImageType;
            std::string name = icon;
            engine::RunOwned(Lifetime(), [image, name]() -> engine::Task<void> {
                std::shared_ptr<const engine::Sprite> sprite;
                try {
                    sprite = co_await ResourceStation::LoadSprite(IconAtlas, name);
                } catch (const std::exception&) {
                    co_return;
                }
                if (image && sprite)
                    image->SetSprite(sprite);
            }).Forget();
        }
    }
    if (TableManager::SearchPointTable.IsHide(searchPointID))
        GetGameObject().SetActive(false);
}

std::string ElementGallery_HuntingPoint::ConditionText(const char* wrapper) const {
    auto attribute = [wrapper](int code, int value) -> std::string {
        const std::string key = AttributeKey(code);
        if (key.empty())
            return "";
        return TextPlaceholders::Fill(wrapper, {LocalizationManager::GetTranslation(
                                                   LocalizationTable::UI, key, {std::to_string(value)})});
    };
    const std::string heading =
        " " + LocalizationManager::GetTranslation(LocalizationTable::UI, "HuntCondition") + "\n";
    return heading + attribute(searchPointData.Attribute1, searchPointData.Attribute1_Value) + "\n" +
           attribute(searchPointData.Attribute2, searchPointData.Attribute2_Value);
}

void ElementGallery_HuntingPoint::ShowHave() {
    engine::RunOwned(Lifetime(), [this] { return Refresh(); }).Forget();
}

void ElementGallery_HuntingPoint::RecoverRewards() {
    for (engine::ObjRef<ElementItemFrame5>& cell : ElementItemFrame5s) {
        if (cell)
            PoolSystem::Recover(eBundle::ElementUI, cell.Get());
    }
    ElementItemFrame5s.clear();
}

engine::Task<void> ElementGallery_HuntingPoint::Refresh() {
    const int refresh = ++refresh_;
    if (TextConidtion)
        TextConidtion->SetText("");
    const PlayerInfoData& info = SaveDataSystem::Instance().Get_PlayerInfoData();
    const int* finished = info.SearchPointFinishTimes.Find(std::to_string(SearchPointID));
    if (TextFinishCount)
        TextFinishCount->SetText(LocalizationManager::GetTranslation(
            LocalizationTable::UI, "FinishCount", {std::to_string(finished ? *finished : 0)}));
    const bool known = PlayerInfoManager::HaveSearchPointUnlock(SearchPointID);
    if (!known) {
        if (ImageIcon) {
            ImageIcon->SetSprite(SpriteUnknow);
            ImageIcon->GetRectTransform().SetSizeDelta(UnknownSize);
            ImageIcon->GetGameObject().SetActive(true);
        }
        if (TextName)
            TextName->SetText(UnknownName);
        if (RectTransformRewardGroup)
            RectTransformRewardGroup->GetGameObject().SetActive(false);
        RecoverRewards();
        if (TextConidtion) {
            TextConidtion->SetText(ConditionText(AttributeFormat));
            TextConidtion->SetColor(engine::Color::White());
        }
        if (TextName)
            TextName->SetColor(engine::Color::White());
        if (ObjectUnknowBlock)
            ObjectUnknowBlock->SetActive(true);
    } else {
        if (ImageIcon)
            ImageIcon->GetGameObject().SetActive(false);
        SpritePtr picture = co_await SearchPointPicture::Load(SearchPointID);
        if (refresh != refresh_)
            co_return;
        if (ImageIcon) {
            ImageIcon->SetSprite(picture);
            ImageIcon->GetRectTransform().SetSizeDelta(IconsizeDelta);
            ImageIcon->GetGameObject().SetActive(true);
        }
        if (TextName)
            TextName->SetText(LocalizationManager::GetTranslation("SearchPoint", searchPointData.Localname));
        if (RectTransformRewardGroup)
            RectTransformRewardGroup->GetGameObject().SetActive(true);
        RecoverRewards();
        co_await RebuildRewards();
        if (refresh != refresh_)
            co_return;
        if (TextConidtion) {
            TextConidtion->SetText(ConditionText(AttributeFormat2));
            TextConidtion->SetColor(ColorKnow);
        }
        if (TextName)
            TextName->SetColor(ColorKnow);
        if (ObjectUnknowBlock)
            ObjectUnknowBlock->SetActive(false);
    }
    if (TextConidtion) {
        engine::ObjRef<engine::ui::Text> text = TextConidtion;
        text->GetGameObject().SetActive(false);
        co_await engine::DelayFrames(ConditionRelayoutFrames);
        if (text)
            text->GetGameObject().SetActive(true);
    }
}

engine::Task<void> ElementGallery_HuntingPoint::RebuildRewards() {
    for (int item : {searchPointData.Item_Id1, searchPointData.Item_Id2, searchPointData.Item_Id3}) {
        if (item == ItemNone)
            continue;
        TemplateCloneOption option;
        if (RectTransformRewardGroup)
            option.Parent = RectTransformRewardGroup.Get();
        ElementItemFrame5* cell = nullptr;
        try {
            cell = co_await PoolSystem::Get<ElementItemFrame5>(eBundle::ElementUI, RewardTemplate, option);
        } catch (const std::exception& error) {
            engine::Log::Error(std::string("ElementGallery_HuntingPoint: no reward cell (") + error.what() +
                               ")");
            co_return;
        }
        cell->SetData(item);
        ElementItemFrame5s.emplace_back(cell);
    }
}
