/*
 * Fills a scrolling list with the search points of one hunting area. Show keeps the setting and
 * passes on to SetupInfo, which sorts the point ids, adds the rows still lacking and gives each
 * row in use its id. Rows outlive a show, so ElementMissionAreaInfos can be longer than shownIDs_,
 * which alone tells how many rows are in use.
 */
#include "screens/character/PopupUI_MissionAreaInfo.h"

#include <string>
#include <utility>

#include "core/assets/eBundle.h"
#include "core/sound/SoundManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "screens/character/CharacterLayout.h"
#include "screens/character/ElementMissionAreaInfo.h"
#include "ui/popups/PopupLayout.h"
#include "widgets/screen/ScreenLayout.h"

// Insertion sort over the map's keys: {7, 3, 5} becomes {3, 7, 5} and then {3, 5, 7}. An empty or
// one-point pool skips the sorting loop.
std::vector<int> PopupUI_MissionAreaInfo::SortedIDs(const ::HuntAreaSetting& setting) {
    std::vector<int> ids;
    for (const auto& [id, point] : setting.AreaSearchPointDatas)
        ids.push_back(id);
    // Neighbours swapped while the earlier id is greater.
    for (size_t i = 1; i < ids.size(); ++i)
        for (size_t j = i; j > 0 && ids[j - 1] > ids[j]; --j)
            std::swap(ids[j - 1], ids[j]);
    return ids;
}

void PopupUI_MissionAreaInfo::Show(const ::HuntAreaSetting& huntAreaSetting) {
    PopupUIBase::Show();
    // Held by value, so the popup does not depend on the caller's setting staying alive.
    HuntAreaSetting = huntAreaSetting;
    SetupInfo();
}

void PopupUI_MissionAreaInfo::SetupInfo() {
    shownIDs_ = SortedIDs(HuntAreaSetting);
    // Without a scroll list no rows can be made, but the rows already held are still updated
    // below.
    engine::RectTransform* content = ScrollRectInfo ? ScrollRectInfo->Content() : nullptr;
    // Rows are reused in order; the ones beyond the list are hidden.
    for (size_t i = ElementMissionAreaInfos.size(); i < shownIDs_.size() && content != nullptr; ++i) {
        engine::GameObject* cell = engine::Templates::Instantiate(
            BundleName(eBundle::ElementUI), ElementMissionAreaInfo::TemplateName, &content->GetGameObject());
        // A failed clone ends the growth; the loop below runs over the rows that exist, so ids
        // without a row are simply not displayed.
        if (cell == nullptr)
            break;
        cell->SetName(std::string(ElementMissionAreaInfo::TemplateName) + std::to_string(i));
        ElementMissionAreaInfos.emplace_back(cell->GetComponent<ElementMissionAreaInfo>());
    }
    for (size_t i = 0; i < ElementMissionAreaInfos.size(); ++i) {
        ElementMissionAreaInfo* row = ElementMissionAreaInfos[i].Get();
        if (row == nullptr)
            continue;
        // With five rows kept and three ids, rows 3 and 4 are switched off and shownIDs_ is not
        // read past its end.
        const bool shown = i < shownIDs_.size();
        row->GetGameObject().SetActive(shown);
        if (shown)
            row->SetData(shownIDs_[i]);
    }
}

void PopupUI_MissionAreaInfo::ClickX() {
    // A click or escape while the popup is not shown plays no sound and does not hide it again.
    if (!IsShow())
        return;
    SoundManager::Instance().PlaySound(eSound::SE_Click1);
    Hide();
}

void PopupUI_MissionAreaInfo::Awake() {
    if (ButtonX)
        clicks_.push_back(ButtonX->OnClick().Connect([this] { ClickX(); }, Lifetime()));
}

void PopupUI_MissionAreaInfo::RegisterTemplate() {
    engine::Templates::RegisterUI(
        std::string(BundleName(eBundle::PopupUI)), "PopupUI_MissionAreaInfo", [](engine::GameObject& root) {
            const engine::Vector2 size{1100.0f, 820.0f};
            engine::GameObject& group = CharacterLayout::PopupFrame(root, size, "");
            auto& popup = root.AddComponent<PopupUI_MissionAreaInfo>();
            ScreenLayout::Caption(group, "TextTitle", {0.0f, 350.0f}, {900.0f, 64.0f}, 44, "UI",
                                  "MissionAreaInfo_Title", ScreenLayout::Title);
            popup.ScrollRectInfo = &CharacterLayout::ScrollGrid(group, "ScrollRectInfo", {0.0f, -40.0f},
                                                                {960.0f, 640.0f}, 1, {900.0f, 170.0f});
            popup.ButtonX = &PopupLayout::CloseButton(group, size);
        });
}
