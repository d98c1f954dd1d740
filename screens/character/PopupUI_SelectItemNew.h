#pragma once

#include <functional>
#include <string>
#include <vector>

#include "data/map/eCharacterAttributeType.h"
#include "data/save/model/eWorkType.h"
#include "engine/base/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjRef.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "player/effects/EffectMathData.h"
#include "screens/character/ElementAttribute.h"
#include "ui/popup/PopupUIBase.h"
#include "widgets/cells/ElementSelectItemNew.h"
#include "widgets/frames/ElementItemFrame6.h"

// The choice of the piece a character wears on an island, or of the prop it takes to a work. The
// candidates are listed; the chosen one shows its name and effect and the character's attributes as
// they would be with it. The save is never changed here: the preview is computed on a copy of the
// character's slot, and the opener stores the choice.
class PopupUI_SelectItemNew : public PopupUIBase {
public:
    using EquipageAction = std::function<void(const std::string&)>;
    using PropsAction = std::function<void(int)>;

    engine::ObjRef<engine::ui::Image> ImageCharacterHead;
    engine::ObjRef<ElementAttribute> ElementAttribute_Strength;
    engine::ObjRef<ElementAttribute> ElementAttribute_Agile;
    engine::ObjRef<ElementAttribute> ElementAttribute_Collect;
    engine::ObjRef<ElementAttribute> ElementAttribute_Spirituality;
    engine::ObjRef<ElementItemFrame6> ElementItemFrame6Select;
    engine::ObjRef<engine::ui::Text> TextItemName;
    engine::ObjRef<engine::ui::Text> TextItemEffect;
    engine::ObjRef<engine::ui::Text> TextTitle;
    engine::ObjRef<engine::ui::ScrollRect> ScrollList;
    engine::ObjRef<engine::ui::Button> ButtonDoSelect;
    engine::ObjRef<engine::ui::Button> ButtonSort;
    engine::ObjRef<engine::ui::Button> ButtonCancel;
    engine::ObjRef<engine::ui::Button> ButtonSetDefProps;
    engine::ObjRef<engine::GameObject> ObjBlock;

    std::vector<engine::ObjRef<ElementSelectItemNew>> ElementSelectItemNews;
    bool IsSelectEquiapge = false;
    EquipageAction SelectEquipageCallBack;
    std::string NowSelectEquiapgeID;
    std::string OldEquipageID;
    PropsAction SelectPropsCallBack;
    int NowSelectPropsID = 0;
    int OldPropsID = 0;
    int NowUseCharID = -1;
    eWorkType NowWorkType = eWorkType::None;
    int NowMapID = 0;
    eCharacterAttributeType NowAdvantageAttribute = eCharacterAttributeType::None;

    void Show_Equipage(EquipageAction selectEquipageCallBack, const std::string& nowSelectEquipageID,
                       int nowUseCharID, int MapID, eWorkType WorkType,
                       eCharacterAttributeType AdvantageAttribute);
    void Show_Props(PropsAction selectPropsCallBack, int nowSelectPropsID, int nowUseCharID,
                    eWorkType WorkType, int MapID, eCharacterAttributeType AdvantageAttribute);
    using PopupUIBase::Show;

    void DoSelectEquipage(const std::string& equipageID);
    void DoSelectProps(int propsID);
    void ClickDoSelect();
    void ClickCancel();
    void ClickSort();
    void CheckDefPropsID();
    void EscapeDo() override { ClickCancel(); }

    // The candidates: the island's pieces nobody else wears; the props held on the island.
    static std::vector<std::string> EquipageCandidates(int mapID, int charID);
    static std::vector<int> PropsCandidates(int mapID);
    // The work's numbers for the character as if it wore `pieceID` on the island; the save is left as
    // it was.
    static EffectMathData PreviewWith(int charID, int mapID, const std::string& pieceID, int propsID,
                                      eWorkType workType, eCharacterAttributeType advantage);
    bool ListReady() const { return listReady_; }

    static void RegisterTemplate();

protected:
    void Awake() override;

private:
    void Open(bool equipage, int nowUseCharID, int mapID, eWorkType workType,
              eCharacterAttributeType advantage);
    engine::Task<void> BuildList();
    void MarkRows();
    void SetupCharacter();
    void SetupChosen();
    bool CharacterWorking() const;

    bool listReady_ = false;
    unsigned build_ = 0;
    std::vector<engine::ScopedConnection> clicks_;
};
