/*
 * Switches the account screen between its two pages and moves the highlight to the matching tag.
 * Show stores the page and the closing callback, then ShowAction refreshes both pages and calls
 * PageInit before the base class shows the screen. PageId is the shared state: PageInit places the
 * highlight at once on opening, OnPageTag slides it on a tap, and both end in PageObjSet.
 */
#include "account/page/MainUI_Account.h"

#include <utility>

#include "core/sound/SoundManager.h"
#include "data/profile/LocalSaveDataSystem.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTween.h"
#include "engine/tween/Tweens.h"

engine::Task<void> MainUI_Account::Init(UIStation& station) {
    co_await MainView::Init(station);
    if (PagePlayerAccount* page = Page.Get())
        co_await page->Init(*this);
}

void MainUI_Account::InitSet() {
    if (Content)
        SetContentRoot(Content.Get());
    // The Connected test lets InitSet run again without a second connection, which would make one
    // tap count twice.
    if (ButtonBack && !back_.Connected())
        back_ = ButtonBack->OnClick().Connect([this] { ClickBack(); }, Lifetime());
    for (size_t i = 0; i < ButtonPageTag.size(); ++i) {
        if (ButtonPageTag[i] && !tags_[i].Connected())
            tags_[i] = ButtonPageTag[i]->OnClick().Connect([this, i] { OnPageTag(static_cast<int>(i)); },
                                                           Lifetime());
    }
}

// A call while the screen is not hidden is dropped whole, its closeAfter included.
void MainUI_Account::Show(std::function<void()> closeAfter, int page) {
    if (!IsHide())
        return;
    PageId = page;
    CloseAfterEvent = std::move(closeAfter);
    ShowAction();
}

void MainUI_Account::ShowAction() {
    if (PagePlayerAccount* page = Page.Get())
        page->ShowSet();
    if (PageAccountPlayerInfo* info = PlayerInfo.Get()) {
        const std::string name = LocalSaveDataSystem::NickName();
        info->SetNickName(name);
        info->PIayerInfoInit();
    }
    PageInit();
    MainView::ShowAction();
}

void MainUI_Account::ClickBack() {
    if (!IsShow())
        return;
    SoundManager::Instance().PlaySound(eSound::SE_Cancel);
    HideAction();
}

void MainUI_Account::PageObjSet() {
    for (size_t i = 0; i < PageObj.size(); ++i) {
        if (PageObj[i])
            PageObj[i]->SetActive(static_cast<int>(i) == PageId);
    }
}

void MainUI_Account::PageInit() {
    // An id outside the pages opens the first: with two pages, -1 and 2 both become 0.
    if (PageId < 0 || static_cast<size_t>(PageId) >= PageObj.size())
        PageId = 0;
    if (SelectTag && ButtonPageTag[static_cast<size_t>(PageId)]) {
        // A slide still running from an earlier tap would move the highlight off the spot set
        // here.
        engine::Tweens::Kill(&SelectTag->GetGameObject());
        engine::Vector3 at = SelectTag->LocalPosition();
        at.x = ButtonPageTag[static_cast<size_t>(PageId)]->GetGameObject().GetTransform().LocalPosition().x;
        SelectTag->SetLocalPosition(at);
    }
    PageObjSet();
}

void MainUI_Account::OnPageTag(int page) {
    SoundManager::Instance().PlaySound(eSound::SE_Click1);
    // The sound has played by now, so a tap on the selected tag is heard but changes nothing.
    if (page == PageId || page < 0 || static_cast<size_t>(page) >= PageObj.size())
        return;
    PageId = page;
    if (SelectTag && ButtonPageTag[static_cast<size_t>(page)]) {
        engine::Tweens::Kill(&SelectTag->GetGameObject());
        const float x =
            ButtonPageTag[static_cast<size_t>(page)]->GetGameObject().GetTransform().LocalPosition().x;
        engine::TransformTween::LocalMoveX(SelectTag->GetGameObject(), x, SelectTagSeconds)
            .SetEase(engine::Ease::OutBack);
    }
    PageObjSet();
}
