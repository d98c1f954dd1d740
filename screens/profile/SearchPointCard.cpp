/*
 * Fills the widgets of a search point card from its table record, either as a locked card with
 * placeholders or as an unlocked one with picture, name and rewards. Show does the work and takes
 * its texts from the static helpers, while reward frames come from a pool and go back to it
 * through RecoverFrames. The unlocked path waits for assets, so after its awaits it asks the
 * caller's stale function whether the card is still meant for this point. Once that says yes, Show
 * leaves the widgets alone.
 */
#include "screens/profile/SearchPointCard.h"

#include <exception>
#include <utility>

#include "core/assets/TemplateCloneOption.h"
#include "core/assets/eBundle.h"
#include "core/localization/LocalizationManager.h"
#include "core/localization/TextPlaceholders.h"
#include "core/pool/PoolSystem.h"
#include "data/tables/tasks/SearchPointTable.h"
#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/tasks/Awaitables.h"
#include "widgets/frames/ElementItemFrame5.h"
#include "widgets/frames/SearchPointPicture.h"
#include "widgets/screen/ScreenLayout.h"

namespace {

constexpr const char* IconAtlas = "IconAtlas";

}  // namespace

// Has three kinds of answer, which ShowTypeIcon tells apart: an icon name to show, an empty name
// that hides the image, and nullptr for an unlisted subtype, which leaves the image as it was.
const char* SearchPointCard::TypeIconName(int subtype) {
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

const char* SearchPointCard::AttributeKey(int attribute) {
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

std::string SearchPointCard::AttributeText(int attribute, int attributeValue, const std::string& format) {
    const std::string key = AttributeKey(attribute);
    if (key.empty())
        return "";
    // Two steps: attribute 1 with value 30 translates StrengthValue with "30" filled in, and the
    // result is then filled into format. An attribute outside 0 to 4 has no key and yields no
    // text.
    return TextPlaceholders::Fill(format, {LocalizationManager::GetTranslation(
                                              LocalizationTable::UI, key, {std::to_string(attributeValue)})});
}

std::string SearchPointCard::RequirementText(const SearchPointData& point, const std::string& format) {
    const std::string first = AttributeText(point.Attribute1, point.Attribute1_Value, format);
    const std::string second = AttributeText(point.Attribute2, point.Attribute2_Value, format);
    // No heading over nothing.
    if (first.empty() && second.empty())
        return "";
    // A single missing requirement keeps its line break, so the text has the same number of line
    // breaks whenever the heading is shown.
    return " " + LocalizationManager::GetTranslation(LocalizationTable::UI, "HuntCondition") + "\n" + first +
           "\n" + second;
}

void SearchPointCard::ShowTypeIcon(const engine::ObjRef<engine::ui::Image>& image, int subtype) {
    const char* icon = TypeIconName(subtype);
    if (!image || icon == nullptr)
        return;
    if (*icon == '\0') {
        image->GetGameObject().SetActive(false);
        return;
    }
    image->GetGameObject().SetActive(true);
    ScreenLayout::AtlasSprite(*image, IconAtlas, icon, false);
}

void SearchPointCard::RecoverFrames(std::vector<engine::ObjRef<ElementItemFrame5>>& frames) {
    for (engine::ObjRef<ElementItemFrame5>& frame : frames)
        if (frame)
            PoolSystem::Recover(eBundle::ElementUI, frame.Get());
    frames.clear();
}

// Returns true once the card is filled and false if it was given up as stale. The records are
// taken by value because the coroutine still needs them after it has been suspended. The widgets
// in parts may be unset, but parts.frames is used without a check and has to point to a list that
// lives on.
engine::Task<bool> SearchPointCard::Show(Parts parts, int searchPointID, SearchPointData point, bool unlocked,
                                         std::function<bool()> stale) {
    // This path has no await, so it runs through in one go and never needs to ask stale.
    if (!unlocked) {
        if (parts.icon) {
            parts.icon->SetSprite(parts.unknownSprite);
            parts.icon->GetRectTransform().SetSizeDelta(UnknownSize);
            parts.icon->GetGameObject().SetActive(true);
        }
        if (parts.name)
            parts.name->SetText(UnknownName);
        if (parts.rewardGroup)
            parts.rewardGroup->GetGameObject().SetActive(false);
        RecoverFrames(*parts.frames);
        if (parts.requirements)
            parts.requirements->SetText(RequirementText(point, AttributeFormat));
        co_return true;
    }
    // Hidden while the picture loads, so the previous point's picture does not stand on this card.
    if (parts.icon)
        parts.icon->GetGameObject().SetActive(false);
    SpritePtr picture = co_await SearchPointPicture::Load(searchPointID);
    if (stale())
        co_return false;
    if (parts.icon) {
        parts.icon->SetSprite(std::move(picture));
        parts.icon->GetRectTransform().SetSizeDelta(parts.iconSize);
        parts.icon->GetGameObject().SetActive(true);
    }
    if (parts.name)
        parts.name->SetText(LocalizationManager::GetTranslation("SearchPoint", point.Localname));
    if (parts.rewardGroup)
        parts.rewardGroup->GetGameObject().SetActive(true);
    // Only after the stale check: an overtaken call would otherwise take away the frames of the
    // newer one.
    RecoverFrames(*parts.frames);
    for (int item : {point.Item_Id1, point.Item_Id2, point.Item_Id3}) {
        if (item == ItemNone)
            continue;
        TemplateCloneOption option;
        if (parts.rewardGroup)
            option.Parent = parts.rewardGroup.Get();
        ElementItemFrame5* frame = nullptr;
        try {
            frame = co_await PoolSystem::Get<ElementItemFrame5>(eBundle::ElementUI, RewardTemplate, option);
        } catch (const std::exception& error) {
            engine::Log::Error(std::string("SearchPointCard: no reward frame (") + error.what() + ")");
            // Leaves out the remaining rewards, but the requirements are still set and the card
            // counts as filled.
            break;
        }
        if (stale()) {
            // This frame is not in the list yet, so RecoverFrames would miss it and it has to go
            // back here.
            PoolSystem::Recover(eBundle::ElementUI, frame);
            co_return false;
        }
        frame->SetData(item);
        parts.frames->emplace_back(frame);
    }
    // Also covers the break above, which leaves the loop after an await without having asked.
    if (stale())
        co_return false;
    if (parts.requirements)
        parts.requirements->SetText(RequirementText(point, AttributeFormat2));
    co_return true;
}

engine::Task<void> SearchPointCard::Relayout(engine::ObjRef<engine::ui::Text> requirements) {
    if (!requirements)
        co_return;
    requirements->GetGameObject().SetActive(false);
    co_await engine::DelayFrames(ConditionRelayoutFrames);
    // Tested again because the text may have been destroyed during the wait.
    if (requirements)
        requirements->GetGameObject().SetActive(true);
}
