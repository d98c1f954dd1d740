#pragma once

#include <array>
#include <functional>

#include "account/page/PageAccountPlayerInfo.h"
#include "account/page/PagePlayerAccount.h"
#include "engine/base/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjRef.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "ui/screens/MainView.h"

// The account screen, opened from the settings screen: two pages behind tag buttons, the account page
// (avatar, name, player id and the account actions) and the player information (avatar, name, rating
// and chart statistics). A highlight slides to the selected tag. Its back button and the back key
// close it.
class MainUI_Account : public MainView {
public:
    static constexpr const char* TemplateName = "MainUI_Account";
    static constexpr float SelectTagSeconds = 0.3f;

    int PageId = 0;
    std::array<engine::ObjRef<engine::GameObject>, 2> PageObj;
    std::array<engine::ObjRef<engine::ui::Button>, 2> ButtonPageTag;
    engine::ObjRef<engine::Transform> SelectTag;
    engine::ObjRef<PagePlayerAccount> Page;
    engine::ObjRef<PageAccountPlayerInfo> PlayerInfo;
    engine::ObjRef<engine::ui::Button> ButtonBack;
    engine::ObjRef<engine::ui::CanvasGroup> Content;

    engine::Task<void> Init(UIStation& station) override;
    void InitSet() override;
    // Opens while hidden on the page; `closeAfter` runs once it has closed.
    void Show(std::function<void()> closeAfter, int page = 0);
    using MainView::Show;
    void ShowAction() override;
    void ClickBack();
    void EscapeDo() override {
        if (!UnderPopup())
            ClickBack();
    }
    // A tag tapped: the highlight slides to it and only its page shows.
    void OnPageTag(int page);
    // The highlight at the selected tag at once, and its page.
    void PageInit();

private:
    void PageObjSet();
    engine::ScopedConnection back_;
    std::array<engine::ScopedConnection, 2> tags_;
};
