#pragma once

#include <vector>

#include "data/save/model/PlayerInfoData.h"
#include "engine/base/Event.h"
#include "engine/base/Vector3.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjRef.h"
#include "engine/core/RectTransform.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "screens/hud/HudHandOff.h"
#include "ui/screens/MainUIBase.h"

// The island's top heads-up screen: the avatar (to the profile), money, gems, music coins and moon
// stones with their add buttons (to the shop; the music coins to their daily reset), the island's level
// and experience, and the settings. A rising count counts up from the shown value a second after the
// change, over half a second (a flight to the counter arrives then); the preview counts of the
// production and campfire-order popups are followed the same way.
class MainUI_PlayerInfo : public MainUIBase {
public:
    static constexpr const char* TemplateName = "MainUI_PlayerInfo";
    static constexpr float FlyTime = 1.0f;
    static constexpr float TweenTime = 0.5f;
    static constexpr int MaxLevel = 20;
    static constexpr int ShopPage = 2;

    engine::ObjRef<engine::ui::Button> ButtonPlayerHead;
    engine::ObjRef<engine::ui::Image> ImagePlayerHead;
    engine::ObjRef<engine::ui::Text> TextMoneyCount;
    engine::ObjRef<engine::ui::Button> ButtonMoneyAdd;
    engine::ObjRef<engine::RectTransform> RectTransformMoneyIcon;
    engine::ObjRef<engine::ui::Text> TextGemCount;
    engine::ObjRef<engine::ui::Button> ButtonGemAdd;
    engine::ObjRef<engine::RectTransform> RectTransformGemIcon;
    engine::ObjRef<engine::ui::Text> TextMusicCoinCount;
    engine::ObjRef<engine::ui::Button> ButtonMusicCoinAdd;
    engine::ObjRef<engine::RectTransform> RectTransformMusicCoinIcon;
    engine::ObjRef<engine::GameObject> ObjectResetIcon;
    engine::ObjRef<engine::ui::Text> TextMoonStoneCount;
    engine::ObjRef<engine::ui::Button> ButtonMoonStoneAdd;
    engine::ObjRef<engine::RectTransform> RectTransformMoonStoneIcon;
    engine::ObjRef<engine::ui::Text> TextLevel;
    engine::ObjRef<engine::ui::Text> TextExp;
    engine::ObjRef<engine::ui::Slider> SliderExp;
    engine::ObjRef<engine::ui::Button> ButtonSettings;
    HudHandOff::Hooks Hooks;

    int MoneyCount() const { return moneyCount_; }
    int GemCount() const { return gemCount_; }
    int MusicCoinCount() const { return musicCoinCount_; }
    int MoonStoneCount() const { return moonStoneCount_; }
    int Level() const { return level_; }
    int Exp() const { return exp_; }
    void SetMoneyCount(int value);
    void SetGemCount(int value);
    void SetMusicCoinCount(int value);
    void SetMoonStoneCount(int value);
    // The bar's maximum follows the level's row of the island level table (1 at the top level).
    void SetLevel(int value);
    // "MAX" and a full bar at the top level, else "{exp}/{next}".
    void SetExp(int value);

    bool IsFullScreenUI() const override { return false; }
    void InitSet() override;
    // Every figure at once from the inventory and the island being played.
    void ForceUpdateInfo();

    void ClickPlayerHead();
    void ClickSettings();
    void ClickMoneyAdd() { ShowIAP(); }
    void ClickGemAdd() { ShowIAP(); }
    void ClickMoonStoneAdd() { ShowIAP(); }
    void ClickMusicCoinAdd();
    void ShowIAP();
    // The reset popup's callback: nothing (the counters follow the inventory).
    void MusicCoinUISet() {}
    // A collect flight of money or gems from a world point to the counter (changes no figure).
    void FlyMoney(engine::Vector3 startWorldPos, int count);
    void FlyGem(engine::Vector3 startWorldPos, int count);

    void OnPlayerInfoChange(const PlayerInfoData& info);

protected:
    void Awake() override;

private:
    struct Counter {
        engine::Tween saved;
        engine::Tween preview;
    };
    // The count rule: at once when not rising, else the delayed count-up from the shown value.
    void CountTo(engine::Tween& tween, int shown, int target, void (MainUI_PlayerInfo::*write)(int));
    void Fly(engine::RectTransform* icon, int itemID, engine::Vector3 startWorldPos, int count);
    void HandOffTo(HudHandOff::OpenTarget open);

    int moneyCount_ = 0;
    int gemCount_ = 0;
    int musicCoinCount_ = 0;
    int moonStoneCount_ = 0;
    int level_ = 0;
    int exp_ = 0;
    Counter money_;
    Counter gem_;
    Counter musicCoin_;
    engine::Tween moonStone_;
    std::vector<engine::ScopedConnection> connections_;
};
