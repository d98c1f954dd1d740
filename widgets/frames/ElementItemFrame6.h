#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/base/Event.h"
#include "engine/core/Behaviour.h"
#include "engine/core/ObjRef.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "widgets/frames/ItemIconSlot.h"

// A character's equipment or prop slot: the icon inside an outline that shows rarity, the name and
// the level, a plus sign when empty, and the whole slot as a button whose listeners the host adds.
class ElementItemFrame6 : public engine::Behaviour {
public:
    engine::ObjRef<engine::ui::Button> ButtonThis;
    engine::ObjRef<engine::ui::Image> ImagePlus;
    engine::ObjRef<engine::ui::Image> ImageIcon;
    engine::ObjRef<engine::ui::Image> ImageOutline;
    SpritePtr SpriteNone;
    std::array<SpritePtr, 4> SpritesRare;
    engine::ObjRef<engine::ui::Text> TextName;
    engine::ObjRef<engine::ui::Text> TextLevel;

    const std::string& EquipageID() const { return equipageID_; }
    int32_t ItemID() const { return itemID_; }

    // Every call adds one more listener.
    void SetButtonCallBack(std::function<void()> action);
    void SetEmpty(bool isNoPlus);
    void SetEmpty_Special();
    void SetEquipage(const std::string& equipageID, int level);
    void SetItem(int itemID);

private:
    void ShowIcon(bool shown);
    void SetText(const engine::ObjRef<engine::ui::Text>& label, const std::string& text);
    void SetOutline(const SpritePtr& sprite);

    std::string equipageID_;
    int32_t itemID_ = 0;
    ItemIconSlot icon_;
    std::vector<engine::ScopedConnection> clicks_;
};
