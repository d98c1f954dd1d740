/*
 * Runs the profile screen, with four pages behind side tabs. Init wires the tabs and then prepares
 * the pages one after another. Show stores the page and the callbacks and starts the entrance,
 * OnEntrance resets the tabs to PageId, and PageUpdate keeps PageId current and refreshes the page
 * selected.
 */
#include "screens/profile/MainUI_PlayerData.h"

#include <utility>

#include "account/page/PagePlayerAccount.h"
#include "core/sound/SoundManager.h"
#include "engine/core/GameObject.h"
#include "engine/tasks/RunOwned.h"
#include "screens/profile/PagePlayerData.h"
#include "screens/profile/PagePlayerGallery.h"
#include "screens/profile/PagePlayerStory.h"
#include "ui/station/UIStation.h"
#include "widgets/screen/GroupPageSideArea.h"
#include "widgets/screen/services/ScreenWidgetServices.h"

engine::Task<void> MainUI_PlayerData::Init(UIStation& station) {
    co_await MainView::Init(station);
    if (GroupPageSideArea* tabs = groupPageSideArea.Get()) {
        // Both handlers are set before PageSideInit, so a page change raised during it already
        // finds its receiver.
        tabs->PageUpdate = [this](int id) { PageUpdate(id); };
        tabs->TabClicked = [this](int id) { ClickTab(id); };
        tabs->PageSideInit();
    }
    // The leading :: is needed because the member PagePlayerAccount hides the class of the same
    // name inside this scope; the same holds for the other three pages.
    if (::PagePlayerAccount* account = PagePlayerAccount.Get())
        co_await account->Init(*this);
    if (::PagePlayerData* data = PagePlayerData.Get())
        data->ShowSet();
    if (::PagePlayerStory* story = PagePlayerStory.Get())
        co_await story->Init();
    if (::PagePlayerGallery* gallery = PagePlayerGallery.Get())
        co_await gallery->Init();
}

void MainUI_PlayerData::InitSet() {
    if (Content)
        SetContentRoot(Content.Get());
    // A live connection is kept, so running InitSet again does not connect the button anew.
    if (groupPageSideArea && groupPageSideArea->ButtonBack && !back_.Connected())
        back_ = groupPageSideArea->ButtonBack->OnClick().Connect([this] { ClickBack(); }, Lifetime());
}

void MainUI_PlayerData::Show(int Page, std::function<void()> CloseAfterEventCallback,
                             std::function<void()> CloseBeforeCallback) {
    // A call while the view is not hidden is dropped whole, which keeps the page and callbacks of
    // the current opening.
    if (!IsHide())
        return;
    PageId = Page;
    // This must precede the entrance: the statistics page only reads the last computed figures and
    // does not recompute them.
    ScreenWidgetServices::SongRecords()->RecomputeStats();
    CloseAfterEvent = std::move(CloseAfterEventCallback);
    CloseBeforeEvent = std::move(CloseBeforeCallback);
    ShowAction();
}

void MainUI_PlayerData::OnEntrance() {
    if (GroupPageSideArea* tabs = groupPageSideArea.Get())
        tabs->PageSideReset(PageId);
    // The statistics are refreshed whichever page is being opened.
    if (::PagePlayerData* data = PagePlayerData.Get())
        data->ShowSet();
}

void MainUI_PlayerData::PageUpdate(int id) {
    PageId = id;
    switch (id) {
        case Page_Account:
            if (PagePlayerAccount)
                PagePlayerAccount->ShowSet();
            break;
        case Page_Data:
            if (PagePlayerData)
                PagePlayerData->ShowSet();
            break;
        case Page_Story:
            if (PagePlayerStory)
                PagePlayerStory->ShowSet();
            break;
        case Page_Gallery:
            if (PagePlayerGallery)
                PagePlayerGallery->ShowSet();
            break;
        default:
            break;
    }
}

void MainUI_PlayerData::ClickBack() {
    if (UnderPopup() || !IsShow())
        return;
    SoundManager::Instance().PlaySound(eSound::SE_Cancel);
    HideAction();
}

void MainUI_PlayerData::ClickTab(int id) {
    if (!IsShow())
        return;
    SoundManager::Instance().PlaySound(eSound::SE_Click1);
    // PageId is not set here; it changes when the tabs report back through PageUpdate.
    if (groupPageSideArea)
        groupPageSideArea->OnPageOption(id);
}
