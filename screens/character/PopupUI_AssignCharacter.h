#pragma once

#include <functional>
#include <string>
#include <vector>

#include "data/map/BuildingSetting.h"
#include "data/map/HuntAreaSetting.h"
#include "data/map/eCharacterAttributeType.h"
#include "data/save/model/BuildingValueStateData.h"
#include "data/save/model/eWorkType.h"
#include "data/tables/story/eWorkDialogueState.h"
#include "data/tables/story/eWorkDialogueType.h"
#include "engine/base/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjRef.h"
#include "engine/text/TimeSpan.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "player/effects/EffectMathData.h"
#include "screens/character/ElementAssignCharacterNew.h"
#include "screens/character/ElementAttribute.h"
#include "screens/character/ElementExpBar2.h"
#include "ui/popup/PopupUIBase.h"
#include "widgets/cells/ElementTime.h"
#include "widgets/frames/ElementItemFrame6.h"

enum class eAssignCharacterState { None = 0, Choose = 1, Info = 2 };

// The popup through which every work gets its worker. The offering popup opens it through one of the
// four entry points; the player picks a free character of the island (roster page), reads its values
// after every effect of the work (character page), may swap its equipment and choose a prop, and
// confirms; the choice (character, prop, repeat flag false) goes back to the offering popup, which
// starts the work itself. Closing runs the cancel action once.
class PopupUI_AssignCharacter : public PopupUIBase {
public:
    using AssignAction = std::function<void(int, int, bool)>;
    using Action = std::function<void()>;
    // No character selected (character ids start at 0).
    static constexpr int NoCharacter = -1;

    // Roster page.
    engine::ObjRef<engine::GameObject> PopupGroup_Choose;
    engine::ObjRef<engine::ui::ScrollRect> ScrollAssignCharacter;
    engine::ObjRef<engine::ui::Button> ButtonX_Choose;
    engine::ObjRef<engine::ui::Button> ButtonDoSelect;
    engine::ObjRef<engine::GameObject> SelectObj;
    std::vector<engine::ObjRef<ElementAssignCharacterNew>> ElementAssignCharacterNews;
    std::vector<int> CharIDList;
    int selectIndex = -1;

    // Character page.
    engine::ObjRef<engine::GameObject> PopupGroup_Info;
    engine::ObjRef<engine::GameObject> ObjectCharacter;
    engine::ObjRef<engine::GameObject> DialogueBubble;
    engine::ObjRef<engine::ui::Image> ImageCharacter;
    engine::ObjRef<engine::ui::Button> ButtonNext;
    engine::ObjRef<engine::ui::Button> ButtonPrev;
    engine::ObjRef<engine::ui::Text> TextDialogue;
    engine::ObjRef<::ElementTime> ElementTime;
    engine::ObjRef<engine::ui::Button> ButtonX_Info;
    engine::ObjRef<engine::ui::Button> ButtonReChoose;
    // The character page's own start, which confirms as the roster's does.
    engine::ObjRef<engine::ui::Button> ButtonDoSelectInfo;
    engine::ObjRef<engine::ui::Image> ImageCharacterHead;
    engine::ObjRef<engine::ui::Text> TextLv;
    engine::ObjRef<engine::ui::Text> TextName;
    engine::ObjRef<engine::ui::Text> TextStaminaNow;
    engine::ObjRef<engine::ui::Text> TextStaminaSub;
    engine::ObjRef<ElementExpBar2> ElementExpBar;
    engine::ObjRef<engine::ui::Text> TextAddExp;
    engine::ObjRef<engine::RectTransform> AdvantageGroup;
    engine::ObjRef<ElementAttribute> ElementAttribute_Strengh;
    engine::ObjRef<ElementAttribute> ElementAttribute_Agile;
    engine::ObjRef<ElementAttribute> ElementAttribute_Collect;
    engine::ObjRef<ElementAttribute> ElementAttribute_Spirituality;
    engine::ObjRef<ElementItemFrame6> ElementItemFrame6_Equipage;
    engine::ObjRef<engine::ui::Text> TextEquiapgeTime;
    engine::ObjRef<ElementItemFrame6> ElementItemFrame6_Props;
    std::array<engine::ObjRef<engine::ui::Button>, 3> ToggleSkills;
    engine::ObjRef<engine::ui::Image> ImageSkill;
    engine::ObjRef<engine::ui::Text> TextSkill_Name;
    engine::ObjRef<engine::ui::Text> TextSkill_Info;

    // Kind-of-work groups.
    engine::ObjRef<engine::GameObject> ConditionBack;
    engine::ObjRef<engine::GameObject> AreaExploreGroup;
    engine::ObjRef<engine::ui::Image> ElementFindNewHuntArea;
    engine::ObjRef<engine::GameObject> BuildingUpgradeGroup;
    engine::ObjRef<engine::ui::Text> TextBuildingSubTitle;
    engine::ObjRef<engine::GameObject> MissionGroup;
    engine::ObjRef<engine::ui::Text> TextMissionCondition;
    engine::ObjRef<engine::GameObject> FestivalGroup;
    engine::ObjRef<engine::ui::Text> TextTextFestivalCondition;

    // The data of one opening.
    AssignAction AssignCallBack;
    Action CancelCallback;
    engine::TimeSpan TimeSpanCD;
    int MapID = 0;
    int AreaID = 0;
    ::BuildingSetting BuildingSetting;
    ::BuildingValueStateData BuildingValueStateData;
    ::HuntAreaSetting HuntAreaSetting;
    bool IsHuntArea = false;
    int FestivalID = 0;
    eCharacterAttributeType AdvantageAttribute = eCharacterAttributeType::Strength;
    eWorkType WorkType = eWorkType::None;
    eWorkDialogueType WorkDialogueType = eWorkDialogueType::Explore;
    eWorkDialogueState WorkDialogueState = eWorkDialogueState::Idle;

    int CharIDSelect() const { return charIDSelect_; }
    int PropsIDSelect() const { return propsIDSelect_; }
    int CostStamina() const { return costStamina_; }
    int CostStaminaEffectAfter() const { return costStaminaEffectAfter_; }
    int AddExp() const { return addExp_; }
    eAssignCharacterState State() const { return state_; }
    // The numbers of the last effect preview.
    const EffectMathData& Preview() const { return preview_; }
    // The roster's build has placed every row.
    bool RosterReady() const { return rosterReady_; }

    void Show_AreaExplore(AssignAction assingCallBack, int costStamina, int addExp,
                          engine::TimeSpan timeSpanCD, int mapID, int areaID, Action cancelCallback);
    void Show_BuildingUpgrade(AssignAction assingCallBack, int costStamina, int addExp,
                              engine::TimeSpan timeSpanCD, eWorkDialogueType workDialogueType,
                              const ::BuildingSetting& buildingSetting,
                              const ::BuildingValueStateData& buildingValueStateData, Action cancelCallback);
    void Show_Festival(AssignAction assingCallBack, int costStamina, int addExp, int festivalID,
                       Action cancelCallback);
    void Show_MissionPoint(AssignAction assingCallBack, int costStamina, int addExp,
                           engine::TimeSpan timeSpanCD, const ::HuntAreaSetting& huntAreaSetting,
                           bool isHuntArea, eCharacterAttributeType advantageAttribute,
                           Action cancelCallback);
    using PopupUIBase::Show;

    void SetState(eAssignCharacterState next);
    void SelectEntry(int charID, int index);
    void OnRowSelect(int charID, int index);
    void ClickNext();
    void ClickPrev();
    void ClickDoSelect();
    void ClickClose();
    void ClickBackToChoose();
    void ClickReChoose();
    void ClickEquipage();
    void ClickProps();
    void DescribeSkill(int index);
    void EscapeDo() override { ClickClose(); }

    // The numbers of the work for the character after every start effect (skills, worn piece, prop,
    // the island's festival, the advantage attribute).
    static EffectMathData MathPreview(int charID, int propsID, int mapID, eWorkType workType, int costStamina,
                                      int addExp, int totalSecond, eCharacterAttributeType advantage);
    // The remembered default prop of the island when it is still held, else 0.
    static int DefaultProp(int mapID);
    // The icon of the first hunting area of the island's area; -1 when it has none.
    static int HuntIconOf(int mapID, int areaID);

    static void RegisterTemplate();

protected:
    void Awake() override;

private:
    void Begin(AssignAction assingCallBack, int costStamina, engine::TimeSpan timeSpanCD,
               Action cancelCallback, engine::GameObject* group);
    void Finish();
    engine::Task<void> BuildRoster();
    void FillPage(bool isLoadCharacter);
    void RefreshPreview();
    void ShowProp();
    void CharacterShow();
    void UpdateSteps();
    void PlaceAdvantage();

    int charIDSelect_ = NoCharacter;
    int propsIDSelect_ = 0;
    int costStamina_ = 0;
    int costStaminaEffectAfter_ = 0;
    int addExp_ = 0;
    bool rosterReady_ = false;
    unsigned rosterBuild_ = 0;
    eAssignCharacterState state_ = eAssignCharacterState::None;
    EffectMathData preview_;
    engine::Sequence dialogueAnimation_;
    std::vector<engine::ScopedConnection> clicks_;
};
