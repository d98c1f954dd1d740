/*
 * Builds the story review, with a container per island and a row per dialogue, and lets a dropdown
 * pick the container shown. Init registers the scroll view's own content first, adds further
 * containers, and then places each dialogue by IslandOf. An index into RectTransformsContents is
 * both the island number and the dropdown index, so the order of that list must be kept.
 */
#include "screens/profile/PagePlayerStory.h"

#include <exception>
#include <string>

#include "core/assets/TemplateCloneOption.h"
#include "core/assets/eBundle.h"
#include "core/pool/PoolSystem.h"
#include "core/settings/BaseSetting.h"
#include "data/tables/manager/TableManager.h"
#include "engine/base/Log.h"
#include "engine/core/GameObject.h"

engine::Task<void> PagePlayerStory::Init() {
    if (built_)
        co_return;
    // Set before any wait, so a second Init cannot add the containers and rows again.
    built_ = true;
    engine::ui::ScrollRect* scroll = ScrollRectStoryReview.Get();
    if (scroll == nullptr || scroll->Content() == nullptr) {
        engine::Log::Error("PagePlayerStory: no content container");
        co_return;
    }
    engine::RectTransform* first = scroll->Content();
    RectTransformsContents.emplace_back(first);
    const int islands = BaseSetting::Instance().UnlockClanCount();
    for (int i = ShowClanMustCount; i <= islands; ++i) {
        // Without a factory or a parent no more containers are made; dialogues of the islands left
        // without one are skipped below.
        if (!MakeContainer || first->GetGameObject().Parent() == nullptr)
            break;
        engine::GameObject& copy = MakeContainer(*first->GetGameObject().Parent()).GetGameObject();
        // The name carries i - 1, so i = 3 makes "Content2".
        copy.SetName("Content" + std::to_string(i - 1));
        copy.SetAsLastSibling();
        // A new container stays off until the dropdown selects it.
        copy.SetActive(false);
        RectTransformsContents.emplace_back(copy.GetRectTransform());
    }
    if (DropdownClan)
        DropdownClan->AddListener([this](int index) { OnDropdownClanChange(index); });
    const std::vector<std::string> ids = TableManager::DialogueTable.ListID();
    for (const std::string& id : ids) {
        const int island = ElementStoryReview::IslandOf(id);
        // With three islands, rows for 0 to 2 are kept and 3 is passed over. The size test
        // protects the index below when fewer containers were made, and a negative number would
        // become a huge index in the cast.
        if (island >= islands || island < 0 || static_cast<size_t>(island) >= RectTransformsContents.size())
            continue;
        TemplateCloneOption option;
        option.Parent = RectTransformsContents[static_cast<size_t>(island)].Get();
        ElementStoryReview* row = nullptr;
        try {
            row = co_await PoolSystem::Get<ElementStoryReview>(eBundle::ElementUI,
                                                               ElementStoryReview::TemplateName, option);
        } catch (const std::exception& error) {
            engine::Log::Error(std::string("PagePlayerStory: no row (") + error.what() + ")");
            // A failure ends the build, but the rows already placed remain and are refreshed by
            // ShowSet.
            co_return;
        }
        row->SetData(id);
        ElementStoryReviews.emplace_back(row);
    }
}

void PagePlayerStory::ShowSet() {
    CheckStoryFinish();
}

void PagePlayerStory::CheckStoryFinish() {
    for (const engine::ObjRef<ElementStoryReview>& row : ElementStoryReviews) {
        if (row)
            row->CheckShow();
    }
}

void PagePlayerStory::OnDropdownClanChange(int index) {
    // Exactly one container is left on for a valid index. An index outside the list switches all
    // of them off and leaves the scroll view's content unchanged.
    for (size_t i = 0; i < RectTransformsContents.size(); ++i) {
        if (engine::RectTransform* content = RectTransformsContents[i].Get())
            content->GetGameObject().SetActive(static_cast<int>(i) == index);
    }
    if (index >= 0 && static_cast<size_t>(index) < RectTransformsContents.size() && ScrollRectStoryReview)
        ScrollRectStoryReview->SetContent(RectTransformsContents[static_cast<size_t>(index)].Get());
}
