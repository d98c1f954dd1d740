#include "account/page/MainUI_Account.h"

#include <utility>

#include "core/sound/SoundManager.h"

engine::Task<void> MainUI_Account::Init(UIStation& station) {
    co_await MainView::Init(station);
    if (PagePlayerAccount* page = Page.Get())
        co_await page->Init(*this);
}

void MainUI_Account::InitSet() {
    if (Content)
        SetContentRoot(Content.Get());
    if (ButtonBack && !back_.Connected())
        back_ = ButtonBack->OnClick().Connect([this] { ClickBack(); }, Lifetime());
}

void MainUI_Account::Show(std::function<void()> closeAfter) {
    if (!IsHide())
        return;
    CloseAfterEvent = std::move(closeAfter);
    ShowAction();
}

void MainUI_Account::ShowAction() {
    if (PagePlayerAccount* page = Page.Get())
        page->ShowSet();
    MainView::ShowAction();
}

void MainUI_Account::ClickBack() {
    if (!IsShow())
        return;
    SoundManager::Instance().PlaySound(eSound::SE_Cancel);
    HideAction();
}
