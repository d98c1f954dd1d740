#pragma once

#include <functional>
#include <vector>

#include "engine/base/Event.h"
#include "engine/core/ObjRef.h"
#include "engine/ui/CanvasGroup.h"
#include "widgets/screen/CoveringView.h"

class GroupPageSideArea;
class PagePlayerAccount;
class PagePlayerData;
class PagePlayerGallery;
class PagePlayerStory;

// The player profile: the account page, the statistics, the story review and the gallery behind side
// tabs (tab i shows page i). Opened on a page by the lobby, the island's top bar and the song screens;
// the statistics and the rating are recomputed once per opening.
class MainUI_PlayerData : public CoveringView {
public:
    static constexpr const char* TemplateName = "MainUI_PlayerData";
    static constexpr int Page_Account = 0;
    static constexpr int Page_Data = 1;
    static constexpr int Page_Story = 2;
    static constexpr int Page_Gallery = 3;

    engine::ObjRef<GroupPageSideArea> groupPageSideArea;
    engine::ObjRef<::PagePlayerAccount> PagePlayerAccount;
    engine::ObjRef<::PagePlayerData> PagePlayerData;
    engine::ObjRef<::PagePlayerStory> PagePlayerStory;
    engine::ObjRef<::PagePlayerGallery> PagePlayerGallery;
    engine::ObjRef<engine::ui::CanvasGroup> Content;
    int PageId = 0;

    engine::Task<void> Init(UIStation& station) override;
    void InitSet() override;
    // Only while hidden: the page, the statistics recomputed, the two actions kept, the entrance.
    void Show(int Page, std::function<void()> CloseAfterEventCallback,
              std::function<void()> CloseBeforeCallback);
    using MainView::Show;
    void EscapeDo() override { ClickBack(); }

    // The side tabs' page change: that page refreshed.
    void PageUpdate(int id);
    void ClickBack();
    // A tab tapped (only while shown).
    void ClickTab(int id);

protected:
    // The selected page and the statistics refreshed.
    void OnEntrance() override;

private:
    engine::ScopedConnection back_;
};
