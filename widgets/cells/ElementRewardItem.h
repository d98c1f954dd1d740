#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/ObjRef.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "widgets/frames/ItemIconSlot.h"

// A reward: icon, "x" with the count and an optional music-bonus mark; Show fades it in.
class ElementRewardItem : public engine::Behaviour {
public:
    static constexpr float ShowSeconds = 0.5f;

    engine::ObjRef<engine::ui::CanvasGroup> CanvasGroupThis;
    engine::ObjRef<engine::ui::Image> ImageItemIcon;
    engine::ObjRef<engine::ui::Text> TextRewardCount;
    engine::ObjRef<engine::ui::Image> ImageMusicBonus;

    // Leaves the cell invisible, ready for Show.
    void SetData(int ItemID, int rewardCount, bool isMusicBonus);
    // Shows the cell at once; the bonus mark stays as it was.
    void SetData(int itemID, int rewardCount);
    void Show();
    void ShowInstant();

private:
    void SetCount(int rewardCount);
    void SetAlpha(float alpha);

    ItemIconSlot icon_;
};
