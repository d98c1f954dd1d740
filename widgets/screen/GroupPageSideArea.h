#pragma once

#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Event.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjRef.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

// One tab of the side bar: the page it shows, its button, picture and label.
struct PageSideElement {
    engine::ObjRef<engine::GameObject> PageObj;
    engine::ObjRef<engine::ui::Button> ButtonPageOption;
    engine::ObjRef<engine::ui::Image> ImagePageOption;
    engine::ObjRef<engine::ui::Text> TextPageOption;
};

// The side-tab bar of the paged full screens: selecting a tab shows its page, hides the others,
// highlights the tab and tells the owner. Tab index = page number. The owner binds the back button.
class GroupPageSideArea : public engine::Behaviour {
public:
    static constexpr float SelectedScale = 1.3f;
    static constexpr float SelectedOffsetX = 20.0f;

    bool isInit = false;
    engine::ObjRef<engine::ui::Button> ButtonBack;
    // Tab picture: 0 not selected, 1 selected (a missing picture keeps the tab's colour below).
    std::array<std::shared_ptr<const engine::Sprite>, 2> SpritePageOption;
    // Tab colour without a picture: 0 not selected, 1 selected.
    std::array<engine::Color, 2> ColorPageOption{engine::Color::White(), engine::Color::White()};
    engine::Color TextColorOn = engine::Color::White();
    engine::Color TextColorOff = engine::Color::White();
    int PageId = 0;
    std::function<void(int)> PageUpdate;
    std::vector<PageSideElement> PageSideOption;

    // Hooks the tabs once.
    void PageSideInit();
    // Lays the tabs out for PageId.
    void PageObjSet();
    // Selects the page even when it is selected already, lays out and calls PageUpdate.
    void PageSideReset(int pageId);
    // As PageSideReset, unless the page is selected already.
    void OnPageOption(int pageId);
    // Removes a tab: its button and its page go inactive. Ids past the last tab are ignored.
    void ClosePageOption(int id);

    // The tabs' own click hook (the owner may wrap it, e.g. to gate it by its status).
    std::function<void(int)> TabClicked;

private:
    std::vector<engine::ScopedConnection> clicks_;
};
