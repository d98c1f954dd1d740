#pragma once

#include <array>
#include <functional>
#include <vector>
#include "data/map/BuildingSetting.h"
#include "player/items/ItemManager.h"

#include "engine/core/ObjRef.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Image.h"
#include "player/countdown/CDSystem_Campfire_Fake.h"
#include "screens/building/BuildingPopupBase.h"
#include "screens/building/ElementCampfireQuest.h"
#include "widgets/cells/ElementExp.h"
#include "widgets/cells/ElementNeedMaterials_Fake.h"
#include "widgets/cells/ElementRewardItem.h"

// The campfire's board of four orders. It works on copies while it is open (the building's record, the
// preview inventory and the preview island level): exchange, refresh, skip and purchase change them at
// once and queue one event with the campfire manager; closing sends or replays the queue as one batch.
// The order's character fades in and its line is typed out at the language's pace; after an exchange
// or a refresh the character fades out, no button acting meanwhile, before the next order comes in.
class PopupUI_BuildingCampfire : public BuildingPopupBase {
public:
    static constexpr int SlotCount = 4;
    static constexpr int SkipGemPrice = BuildingSetting::Campfire_RefreshCostGem;
    static constexpr int SkipTicketID = ItemManager::SkipTicket;
    static constexpr float CharacterFadeSeconds = 0.3f;
    // A bubble not yet up comes this long after the character.
    static constexpr int BubbleDelayMilliseconds = 400;

    std::array<engine::ObjRef<ElementCampfireQuest>, SlotCount> ElementCampfireQuests;
    engine::ObjRef<engine::ui::Image> ImageCharacter;
    engine::ObjRef<engine::ui::Text> TextDialogue;
    engine::ObjRef<engine::GameObject> DialogueBubble;
    engine::ObjRef<engine::GameObject> ObjectExchangeGroup;
    engine::ObjRef<engine::GameObject> ObjectEmptyGroup;
    engine::ObjRef<engine::RectTransform> RewardGroup;
    std::vector<engine::ObjRef<ElementRewardItem>> ElementCampfireRewards;
    engine::ObjRef<::ElementExp> ElementExp;
    engine::ObjRef<engine::RectTransform> NeedGroup;
    std::vector<engine::ObjRef<ElementNeedMaterials_Fake>> ElementNeedMaterials_Fakes;
    engine::ObjRef<engine::ui::Button> ButtonRefresh;
    engine::ObjRef<engine::ui::Button> ButtonExchange;

    int SelectIndex = -1;
    int NowQuestCharacter = -1;
    BuildingValueStateData TempBuildingValueStateData;
    std::array<CDSystem_Campfire_Fake, SlotCount> CDSystem_Campfire_Fakes;

    void Show(const BuildingRef& building, std::function<void()> callback);
    using PopupUIBase::Show;
    void Hide() override;

    // The copy's slot; null outside 0 to 3.
    CampfireQuestData* SlotData(int index);
    void ShowExchangeGroup(int index);
    // The lowest available slot, -1 when every slot waits or is empty.
    int FindQuestNoRefreshCD();
    void ExchangeQuest(int index);
    void RefreshQuest(int index);
    void SkipGem(int index);
    void SkipTicket(int index);
    void SkipAds(int index);
    void ClickRefresh();
    void ClickExchange();

    // The dialogue key of an order's line ("Ord0_" and at least three digits).
    static std::string DialogueKey(int localDialogue);
    // The typing interval of a line's characters in the chosen language, in seconds.
    static float DialogueInterval();
    // Whether the line is being typed out.
    bool DialogueTyping() const { return dialogueAnimation_.IsActive(); }

    static void RegisterTemplate();

protected:
    void Awake() override;

private:
    void OnCDStateChange(CDSystem& cd);
    void OnCDTimeChange(CDSystem& cd);
    void OnCDFinish(CDSystem& cd);
    void EndWait(int index);
    // Shows the character and types its line.
    void CharacterShow();
    // Fades the character out, hides it and its bubble, then runs `then` (at once when not shown).
    void CharacterFadeOut(std::function<void()> then);
    void EndExchangeWait(int index);
    void StopDialogue();
    engine::Sequence dialogueAnimation_;
    unsigned dialogueRun_ = 0;
    bool fadingOut_ = false;
    engine::Task<void> SetupCells(int generation);
    engine::Task<void> ShowAward(std::vector<ItemValueStateData> rewards);
    engine::Task<void> DoAllEventList(BuildingRef building, bool isRepeatApi);
    int generation_ = 0;
    std::vector<engine::ScopedConnection> cdConnections_;
    std::vector<engine::ScopedConnection> clicks_;
};
