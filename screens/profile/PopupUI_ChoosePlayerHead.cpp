/*
 * Fills a popup grid with a pooled cell for each owned head id and hands the selected id to a
 * callback on closing. Show stores the callback and the selection, then starts a task that builds
 * the grid and afterwards marks the selected cell. A tap on a cell changes SelectHeadID, which the
 * closing handler reads. The counter build_ is shared by overlapping builds, so that only the
 * newest goes on adding cells.
 */
#include "screens/profile/PopupUI_ChoosePlayerHead.h"

#include <exception>
#include <string>
#include <utility>

#include "core/assets/TemplateCloneOption.h"
#include "core/assets/eBundle.h"
#include "core/pool/PoolSystem.h"
#include "core/sound/SoundManager.h"
#include "data/save/SaveDataSystem.h"
#include "engine/base/Log.h"
#include "engine/tasks/RunOwned.h"

void PopupUI_ChoosePlayerHead::Awake() {
    for (const engine::ObjRef<engine::ui::Button>* button : {&ButtonBlock, &ButtonX, &ButtonOK}) {
        if (*button)
            clicks_.emplace_back((*button)->OnClick().Connect([this] { Click_Block_OK(); }, Lifetime()));
    }
}

void PopupUI_ChoosePlayerHead::Show(int currentHeadID, std::function<void(int)> callback) {
    PopupUIBase::Show();
    ChooseHeadCallBack = std::move(callback);
    SelectHeadID = currentHeadID;
    engine::RunOwned(Lifetime(), [this]() -> engine::Task<void> {
        co_await SetupPlayerHead();
        ShowSelectAll();
    }).Forget();
}

engine::Task<void> PopupUI_ChoosePlayerHead::SetupPlayerHead() {
    // Each run takes its own number. A run that wakes from an await and finds another value in
    // build_ has been overtaken.
    const int build = ++build_;
    for (engine::ObjRef<ElementChoosePlayerHead>& cell : ElementChoosePlayerHeads) {
        if (cell)
            PoolSystem::Recover(eBundle::ElementUI, cell.Get());
    }
    ElementChoosePlayerHeads.clear();
    // A copy: sorting it leaves the saved order alone, and the loop can keep using it across its
    // awaits.
    std::vector<int> owned = SaveDataSystem::Instance().Get_PlayerInfoData().PlayerHeadList;
    // Stable insertion sort: an id moves ahead only while it is smaller than its neighbour.
    for (size_t i = 1; i < owned.size(); ++i) {
        // For example {3, 1, 2} becomes {1, 3, 2} and then {1, 2, 3}.
        for (size_t j = i; j > 0 && owned[j] < owned[j - 1]; --j)
            std::swap(owned[j], owned[j - 1]);
    }
    for (int id : owned) {
        TemplateCloneOption option;
        if (ScrollViewChoose && ScrollViewChoose->Content())
            option.Parent = ScrollViewChoose->Content();
        ElementChoosePlayerHead* cell = nullptr;
        try {
            cell = co_await PoolSystem::Get<ElementChoosePlayerHead>(
                eBundle::ElementUI, ElementChoosePlayerHead::TemplateName, option);
        } catch (const std::exception& error) {
            engine::Log::Error(std::string("PopupUI_ChoosePlayerHead: no avatar cell (") + error.what() +
                               ")");
            // Cells made before the failure stay in the grid, and Show still goes on to mark the
            // selection.
            co_return;
        }
        // A later opening started over meanwhile: this cell belongs to nobody.
        if (build != build_) {
            PoolSystem::Recover(eBundle::ElementUI, cell);
            co_return;
        }
        cell->SetData(id, [this](int head) { DoChooseHead(head); });
        ElementChoosePlayerHeads.emplace_back(cell);
    }
}

void PopupUI_ChoosePlayerHead::ShowSelectAll() {
    for (const engine::ObjRef<ElementChoosePlayerHead>& cell : ElementChoosePlayerHeads) {
        if (cell)
            cell->ShowSelect(SelectHeadID);
    }
}

void PopupUI_ChoosePlayerHead::DoChooseHead(int headID) {
    SelectHeadID = headID;
    ShowSelectAll();
}

void PopupUI_ChoosePlayerHead::Click_Block_OK() {
    if (!IsShow())
        return;
    SoundManager::Instance().PlaySound(eSound::SE_Click1);
    if (ChooseHeadCallBack)
        ChooseHeadCallBack(SelectHeadID);
    // Hidden only after the callback has had the id.
    Hide();
}
