/*
 * Holds the state and widget references of a popup that moves between three pages for one selected
 * character. RegisterTemplate builds the widget tree and stores a reference to each part in the
 * public fields, so the other methods reach the widgets through these fields instead of searching
 * by name. The selection is kept twice, as a character id and as an index, and DoSelectCharacter
 * takes both. The current page is kept in page_ and changed through SwitchPage. The back action
 * ends in the same ClickX as the close handling.
 */
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "data/save/model/CharacterAddExpResult.h"
#include "engine/base/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjRef.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "screens/character/ElementAttribute.h"
#include "screens/character/ElementCharacter.h"
#include "screens/character/ElementExpBar2.h"
#include "screens/character/PageCharacterSkill.h"
#include "screens/character/PageCharacterUpgrade.h"
#include "ui/popup/PopupUIBase.h"
#include "widgets/frames/ElementItemFrame6.h"

enum class ePopupUICharacterPage { Choose = 0, CharacterValue = 1, CharacterInfo = 2 };

// The character sheet: the characters usable on the island, and of the selected one its level,
// experience, stamina, attributes, equipment (changed through the selection popup), skills, level-up
// with experience gems and profile.
class PopupUI_Character : public PopupUIBase {
public:
    // The fields from here to ButtonX are assigned in RegisterTemplate. A new widget needs both a
    // field here and an assignment there, otherwise its reference stays empty.
    engine::ObjRef<engine::GameObject> BaseInfoGroup;
    engine::ObjRef<engine::GameObject> ListGroup;
    engine::ObjRef<engine::ui::ScrollRect> ListView;
    engine::ObjRef<engine::GameObject> ValuesGroup;
    engine::ObjRef<engine::GameObject> ProfileGroup;
    engine::ObjRef<engine::ui::Image> ImageCharacterHead;
    engine::ObjRef<engine::ui::Image> ImageCharacter;
    engine::ObjRef<engine::ui::Text> TextLv;
    engine::ObjRef<engine::ui::Text> TextName;
    engine::ObjRef<engine::ui::Text> TextStaminaNow;
    // The leading :: is needed because the field has the same name as its type: inside the class
    // the plain name would mean the field. The two page fields below do the same.
    engine::ObjRef<::ElementExpBar2> ElementExpBar2;
    engine::ObjRef<ElementAttribute> ElementAttribute_Strength;
    engine::ObjRef<ElementAttribute> ElementAttribute_Agile;
    engine::ObjRef<ElementAttribute> ElementAttribute_Collect;
    engine::ObjRef<ElementAttribute> ElementAttribute_Spirituality;
    engine::ObjRef<ElementItemFrame6> ElementItemFrame6_Equipage;
    engine::ObjRef<engine::ui::Text> TextEquiapgeTime;
    engine::ObjRef<engine::ui::Button> ToggleSkill;
    engine::ObjRef<engine::ui::Button> ToggleUpgrade;
    engine::ObjRef<::PageCharacterSkill> PageCharacterSkill;
    engine::ObjRef<::PageCharacterUpgrade> PageCharacterUpgrade;
    engine::ObjRef<engine::ui::Button> ButtonCharacterInfo;
    engine::ObjRef<engine::ui::Button> ButtonBackToChoose;
    engine::ObjRef<engine::ui::Button> ButtonBackToValue;
    engine::ObjRef<engine::ui::Text> TextCharacter_FullName;
    engine::ObjRef<engine::ui::Text> TextCharacter_Gender;
    engine::ObjRef<engine::ui::Text> TextCharacter_Age;
    engine::ObjRef<engine::ui::Text> TextCharacter_Birthday;
    engine::ObjRef<engine::ui::Text> TextCharacter_Clan;
    engine::ObjRef<engine::ui::Text> TextCharacter_Identity;
    engine::ObjRef<engine::ui::Text> TextCharacterStory;
    engine::ObjRef<engine::ui::Button> ButtonZoomIn;
    engine::ObjRef<engine::ui::Button> ButtonNext;
    engine::ObjRef<engine::ui::Button> ButtonPrev;
    engine::ObjRef<engine::ui::Button> ButtonX;

    std::vector<engine::ObjRef<ElementCharacter>> ElementCharacters;
    std::vector<int> CharIDList;
    // Starts at -1 while selectIndex_ starts at 0, so an index of 0 does not by itself tell that a
    // character has been selected.
    int SelectCharID = -1;

    int SelectIndex() const { return selectIndex_; }
    void SetSelectIndex(int index);
    ePopupUICharacterPage Page() const { return page_; }
    bool ListReady() const { return listReady_; }

    void Show(std::function<void()> callback);
    using PopupUIBase::Show;
    void RefreshCharacter();
    void ShowAddExpPreview(const CharacterAddExpResult& result);
    void DoSelectCharacter(int charID, int index);
    void SwitchPage(ePopupUICharacterPage page);
    void ClickX();
    void ClickSelectEquipage();
    void ClickNext();
    void ClickPrev();
    void ShowSkillTab(bool skill);
    void EscapeDo() override { ClickX(); }

    static void RegisterTemplate();

protected:
    void Awake() override;

private:
    engine::Task<void> SetupCharacter();
    void SetupCharacterInfo();
    void SetupEquipage(const std::string& equID);

    int selectIndex_ = 0;
    // Must agree with the built template, which leaves ListGroup active and switches ValuesGroup
    // and ProfileGroup off.
    ePopupUICharacterPage page_ = ePopupUICharacterPage::Choose;
    bool listReady_ = false;
    unsigned build_ = 0;
    std::vector<engine::ScopedConnection> clicks_;
};
