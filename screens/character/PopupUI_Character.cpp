/*
 * Runs the character popup: a list of the island's usable characters, a page of values with skill
 * and level-up tabs, and a profile page. Show resets the selection, starts building the rows and
 * opens the list page. Row clicks, arrows, the finished build, a refresh from the level-up tab and
 * an equipment change all end in DoSelectCharacter, which refills the widgets for one character.
 * The selection is held as both SelectCharID and selectIndex_, an index into CharIDList, and the
 * two are meant to change together there. SwitchPage only shows and hides groups, so changing page
 * keeps the selection.
 */
#include "screens/character/PopupUI_Character.h"

#include <utility>

#include "core/localization/LocalizationGameManager.h"
#include "core/localization/LocalizationManager.h"
#include "core/pool/PoolSystem.h"
#include "core/settings/BaseSetting.h"
#include "core/sound/SoundManager.h"
#include "data/save/SaveDataSystem.h"
#include "data/tables/manager/TableManager.h"
#include "engine/base/Log.h"
#include "engine/tasks/RunOwned.h"
#include "player/api/PlayerGameAPI.h"
#include "player/character/CharacterManager.h"
#include "player/equipment/EquipageManager.h"
#include "player/map/MapManager.h"
#include "player/services/PlayerServices.h"
#include "screens/character/CharacterLook.h"
#include "screens/character/CharacterRoster.h"
#include "screens/character/EquipageLock.h"
#include "screens/character/PopupUI_SelectItemNew.h"
#include "ui/station/UIStation.h"
#include "widgets/MessageManager.h"

namespace {

void Sound(eSound sound) {
    SoundManager::Instance().PlaySound(sound);
}

// An empty key gives an empty text without a lookup, so a blank table cell leaves its label blank.
std::string CharacterText(const std::string& key) {
    return key.empty() ? std::string()
                       : LocalizationManager::GetTranslation(LocalizationTable::Character, key);
}

}  // namespace

void PopupUI_Character::Show(std::function<void()> callback) {
    // A missing callback becomes an empty function, so CloseEvent can be called without a check.
    CloseEvent = callback ? std::move(callback) : [] {};
    PopupUIBase::Show();
    // The arrows are set here from whatever list the last opening left. They become right for the
    // new list when the build ends and selects index 0 through RefreshCharacter.
    SetSelectIndex(0);
    engine::RunOwned(Lifetime(), [this] { return SetupCharacter(); }).Forget();
    SwitchPage(ePopupUICharacterPage::Choose);
}

void PopupUI_Character::SetSelectIndex(int index) {
    selectIndex_ = index;
    // The size is cast before 1 is taken off, because an unsigned 0 - 1 would wrap to a huge
    // number. An empty list gives last = -1 and hides both arrows. With three characters, index 0
    // shows only next, 1 shows both and 2 shows only prev.
    const int last = static_cast<int>(CharIDList.size()) - 1;
    if (ButtonNext)
        ButtonNext->GetGameObject().SetActive(selectIndex_ < last);
    if (ButtonPrev)
        ButtonPrev->GetGameObject().SetActive(selectIndex_ > 0 && last >= 0);
}

engine::Task<void> PopupUI_Character::SetupCharacter() {
    // Each run takes its own number. If Show is called again while run 1 waits for a row, build_
    // becomes 2, and run 1 sees the difference when it resumes and stops.
    const unsigned build = ++build_;
    listReady_ = false;
    if (ImageCharacter)
        ImageCharacter->GetGameObject().SetActive(false);
    // Rows go back to the pool before the list is cleared, since the list is what is used here to
    // find them.
    for (auto& row : ElementCharacters)
        if (row)
            PoolSystem::Recover(eBundle::ElementUI, row.Get());
    ElementCharacters.clear();
    // The id list is complete before the first wait, so the arrows can already move through it
    // while rows are still arriving.
    CharIDList = CharacterRoster::Usable(MapManager::NowMapID());
    engine::Log::Message("CharIDList" + std::to_string(CharIDList.size()));
    for (size_t i = 0; i < CharIDList.size(); ++i) {
        TemplateCloneOption option;
        if (ListView && ListView->Content() != nullptr)
            option.Parent = &ListView->Content()->GetGameObject().GetTransform();
        auto* row = co_await PoolSystem::Get<ElementCharacter>(eBundle::ElementUI,
                                                               ElementCharacter::TemplateName, option);
        // A newer run has taken over and has already recovered the older rows. The row just
        // received is in no list yet, so it must be handed back here.
        if (build != build_) {
            PoolSystem::Recover(eBundle::ElementUI, row);
            co_return;
        }
        // The row gets two actions: one selects its character, the other opens the value page.
        row->SetData(
            CharIDList[i], static_cast<int>(i), [this](int id, int index) { DoSelectCharacter(id, index); },
            [this] { SwitchPage(ePopupUICharacterPage::CharacterValue); });
        ElementCharacters.emplace_back(row);
    }
    // Reached only by the latest run, after its last row. The refresh then also marks rows that
    // arrived after an earlier selection.
    listReady_ = true;
    RefreshCharacter();
}

// Selects the current index again so that changed values are read afresh. The level-up tab calls
// it as well as the list build.
void PopupUI_Character::RefreshCharacter() {
    // An empty list selects nothing.
    if (!CharacterRoster::InRange(selectIndex_, CharIDList.size()))
        return;
    DoSelectCharacter(CharIDList[selectIndex_], selectIndex_);
}

void PopupUI_Character::ShowAddExpPreview(const CharacterAddExpResult& result) {
    for (auto* line : {&ElementAttribute_Strength, &ElementAttribute_Agile, &ElementAttribute_Collect,
                       &ElementAttribute_Spirituality})
        if (*line)
            (*line)->SetAdd(result);
}

void PopupUI_Character::DoSelectCharacter(int charID, int index) {
    engine::Log::Message("CharID" + std::to_string(charID));
    engine::Log::Message("SelectIndex" + std::to_string(index));
    // Set first, because SetupCharacterInfo further down reads the member and not the parameter.
    SelectCharID = charID;
    SetSelectIndex(index);
    for (auto& row : ElementCharacters)
        if (row)
            row->ShowSelect(SelectCharID);
    // Without a record the method stops here: the selection, arrows and row marks have moved,
    // while the value labels keep their earlier content.
    const CharacterValueStateData* record = CharacterManager::GetCharacterValueStateData(charID);
    if (record == nullptr)
        return;
    if (TextLv)
        TextLv->SetText(CharacterLook::LevelText(record->Level));
    if (TextName)
        TextName->SetText(CharacterLook::Name(charID));
    if (TextStaminaNow)
        TextStaminaNow->SetText(CharacterLook::StaminaText(charID));
    if (ElementExpBar2)
        ElementExpBar2->SetCharacter(record->Level, record->Exp, 0);
    const std::pair<engine::ObjRef<ElementAttribute>*, eCharacterAttributeType> lines[] = {
        {&ElementAttribute_Strength, eCharacterAttributeType::Strength},
        {&ElementAttribute_Agile, eCharacterAttributeType::Agile},
        {&ElementAttribute_Collect, eCharacterAttributeType::Collect},
        {&ElementAttribute_Spirituality, eCharacterAttributeType::Spirituality}};
    // No work is being assigned in this popup, so the lines are filled with eWorkType::None.
    for (const auto& [line, type] : lines)
        if (*line)
            (*line)->SetData(charID, type, 0, eWorkType::None);
    // Worn equipment is stored per character and per map, so the same character can wear different
    // pieces on different islands.
    const int mapID = MapManager::NowMapID();
    SetupEquipage(
        SaveDataSystem::Instance().Get_CharacterValueStateData(charID).GetCharacterEquValueData(mapID).EquID);
    EquipageLock::Follow(TextEquiapgeTime, charID);
    if (PageCharacterSkill)
        PageCharacterSkill->SetData(charID);
    if (PageCharacterUpgrade)
        PageCharacterUpgrade->SetData(charID);
    SetupCharacterInfo();
    CharacterLook::LoadFigure(ImageCharacter, charID);
    CharacterLook::LoadHead(ImageCharacterHead, charID);
    // Undoes the hiding done at the start of SetupCharacter. With an empty list this point is not
    // reached and the figure stays hidden.
    if (ImageCharacter)
        ImageCharacter->GetGameObject().SetActive(true);
}

void PopupUI_Character::SetupEquipage(const std::string& equID) {
    if (!ElementItemFrame6_Equipage)
        return;
    // An empty id means nothing is worn, so the frame gets its empty look and no level is looked
    // up.
    if (equID.empty()) {
        ElementItemFrame6_Equipage->SetEmpty_Special();
        return;
    }
    ElementItemFrame6_Equipage->SetEquipage(
        equID, EquipageManager::GetEquipageValueStateData(MapManager::NowMapID(), equID).Level);
}

void PopupUI_Character::SetupCharacterInfo() {
    const CharacterInfoData* row = TableManager::CharacterInfoTable.GetData(SelectCharID);
    if (row == nullptr)
        return;
    auto set = [](const engine::ObjRef<engine::ui::Text>& label, const std::string& text) {
        if (label)
            label->SetText(text);
    };
    set(TextCharacter_FullName, CharacterText(row->Localfullname));
    set(TextCharacter_Gender, CharacterText(row->Gender));
    set(TextCharacter_Clan, CharacterText(row->Clan));
    set(TextCharacter_Identity, CharacterText(row->Identity));
    set(TextCharacterStory, CharacterText(row->Localdesc));
    set(TextCharacter_Age, row->Age);
    // A birthday with a slash is split into month and day and formatted for the language. For
    // "5/12" the parts are "5" and "12". A further part, as in "5/12/x", is cut off at the second
    // slash; without one, find returns npos and substr keeps the whole rest. Text with no slash is
    // shown as it is.
    const size_t slash = row->Birthday.find('/');
    if (slash == std::string::npos) {
        set(TextCharacter_Birthday, row->Birthday);
    } else {
        const std::string rest = row->Birthday.substr(slash + 1);
        set(TextCharacter_Birthday, LocalizationGameManager::GetLocalMonthDayString(
                                        row->Birthday.substr(0, slash), rest.substr(0, rest.find('/'))));
    }
}

// The base block is shared by the list and value pages and gives way only to the profile. Each of
// the other three groups belongs to one page.
void PopupUI_Character::SwitchPage(ePopupUICharacterPage page) {
    page_ = page;
    auto show = [](const engine::ObjRef<engine::GameObject>& group, bool shown) {
        if (group)
            group->SetActive(shown);
    };
    show(BaseInfoGroup, page != ePopupUICharacterPage::CharacterInfo);
    show(ListGroup, page == ePopupUICharacterPage::Choose);
    show(ValuesGroup, page == ePopupUICharacterPage::CharacterValue);
    show(ProfileGroup, page == ePopupUICharacterPage::CharacterInfo);
}

void PopupUI_Character::ShowSkillTab(bool skill) {
    // With skills switched off, a request for the skill tab ends on the level-up tab.
    skill = skill && BaseSetting::Instance().enableSkills;
    if (PageCharacterSkill)
        PageCharacterSkill->GetGameObject().SetActive(skill);
    if (PageCharacterUpgrade)
        PageCharacterUpgrade->GetGameObject().SetActive(!skill);
    auto tint = [](const engine::ObjRef<engine::ui::Button>& tab, bool on) {
        if (tab)
            if (auto* image = tab->GetGameObject().GetComponent<engine::ui::Image>())
                image->SetColor(on ? engine::Color{0.30f, 0.52f, 0.86f, 1.0f}
                                   : engine::Color{0.16f, 0.20f, 0.30f, 1.0f});
    };
    tint(ToggleSkill, skill);
    tint(ToggleUpgrade, !skill);
}

void PopupUI_Character::ClickNext() {
    Sound(eSound::SE_Click1);
    // The arrow is hidden at the end of the list, but the range check is still needed for calls
    // that do not come from a visible arrow, and for an empty list.
    const int next = selectIndex_ + 1;
    if (CharacterRoster::InRange(next, CharIDList.size()))
        DoSelectCharacter(CharIDList[next], next);
}

void PopupUI_Character::ClickPrev() {
    Sound(eSound::SE_Click1);
    const int prev = selectIndex_ - 1;
    if (CharacterRoster::InRange(prev, CharIDList.size()))
        DoSelectCharacter(CharIDList[prev], prev);
}

void PopupUI_Character::ClickX() {
    // Ignores a click that comes when the popup is no longer shown, so the sound and Hide do not
    // run twice.
    if (!IsShow())
        return;
    Sound(eSound::SE_Cancel);
    Hide();
}

void PopupUI_Character::ClickSelectEquipage() {
    // A negative id means no character has been selected, so there is nobody to equip.
    if (SelectCharID < 0)
        return;
    const int mapID = MapManager::NowMapID();
    // While the lock lasts the picker does not open; the player hears the error sound and gets a
    // message instead.
    if (EquipageLock::IsLocked(SelectCharID, mapID)) {
        Sound(eSound::SE_Error);
        engine::RunOwned(Lifetime(), [] { return MessageManager::Error_EquipageTimeNotEnd(); }).Forget();
        return;
    }
    Sound(eSound::SE_Click1);
    const std::string worn = SaveDataSystem::Instance()
                                 .Get_CharacterValueStateData(SelectCharID)
                                 .GetCharacterEquValueData(mapID)
                                 .EquID;
    // Copied before the wait for the picker, so it opens for the character and piece that were
    // current at the click.
    const int charID = SelectCharID;
    engine::RunOwned(Lifetime(), [this, worn, charID, mapID]() -> engine::Task<void> {
        auto* select = co_await UIStation::Instance().CallPopup<PopupUI_SelectItemNew>();
        select->Show_Equipage(
            [this, worn](const std::string& chosen) {
                // The worn piece given back changes nothing: no call is made.
                if (chosen != worn)
                    DoSelectEquipage(chosen);
            },
            worn, charID, mapID, eWorkType::None, eCharacterAttributeType::None);
    }).Forget();
}

void PopupUI_Character::DoSelectEquipage(const std::string& equID) {
    engine::RunOwned(Lifetime(), [this, equID] { return DoSelectEquipageApi(equID, false); }).Forget();
}

// The id is taken by value because the coroutine still needs it after the wait, when a caller's
// string could be gone.
engine::Task<void> PopupUI_Character::DoSelectEquipageApi(std::string equID, bool isRepeatApi) {
    const ServerAPIResult result = co_await PlayerGameAPI::CharacterManager()->SetupEquipage(
        MapManager::NowMapID(), SelectCharID, equID, isRepeatApi);
    if (result.IsSuccess) {
        // Selecting the same character again reloads the worn piece, the attribute lines and the
        // lock time in one go.
        DoSelectCharacter(SelectCharID, selectIndex_);
        co_return;
    }
    // The first action sends the same piece again with the repeat flag true, the second leaves for
    // the lobby. A failed repeat comes back here, so the player can try more than once.
    PlayerServices::Popups()->DoError(
        result.FailCode, result.FailMessage,
        [this, equID] {
            engine::RunOwned(Lifetime(), [this, equID] { return DoSelectEquipageApi(equID, true); }).Forget();
        },
        [] { PlayerServices::Popups()->ForceBackToLobby(); });
}

void PopupUI_Character::Awake() {
    // Skips buttons the layout does not have. The connection is tied to the popup's lifetime and
    // kept in clicks_.
    auto bind = [this](const engine::ObjRef<engine::ui::Button>& button, std::function<void()> action) {
        if (button)
            clicks_.push_back(button->OnClick().Connect(std::move(action), Lifetime()));
    };
    bind(ButtonX, [this] { ClickX(); });
    bind(ButtonZoomIn, [] { Sound(eSound::SE_Click1); });
    bind(ButtonNext, [this] { ClickNext(); });
    bind(ButtonPrev, [this] { ClickPrev(); });
    bind(ToggleSkill, [this] { ShowSkillTab(true); });
    bind(ToggleUpgrade, [this] { ShowSkillTab(false); });
    bind(ButtonCharacterInfo, [this] {
        Sound(eSound::SE_Click1);
        SwitchPage(ePopupUICharacterPage::CharacterInfo);
    });
    bind(ButtonBackToChoose, [this] {
        Sound(eSound::SE_Cancel);
        SwitchPage(ePopupUICharacterPage::Choose);
    });
    bind(ButtonBackToValue, [this] {
        Sound(eSound::SE_Cancel);
        SwitchPage(ePopupUICharacterPage::CharacterValue);
    });
    if (ElementItemFrame6_Equipage)
        ElementItemFrame6_Equipage->SetButtonCallBack([this] { ClickSelectEquipage(); });
    // The level-up tab does not know this popup; it reports through these two functions, one for
    // previewing gained experience on the attribute lines and one for reloading the character.
    if (PageCharacterUpgrade) {
        PageCharacterUpgrade->ShowAddExpPreview = [this](const CharacterAddExpResult& result) {
            ShowAddExpPreview(result);
        };
        PageCharacterUpgrade->RefreshCharacter = [this] { RefreshCharacter(); };
    }
    // The build's skill switch: without skills the skill tab is hidden and only the level-up tab is
    // reachable.
    const bool skills = BaseSetting::Instance().enableSkills;
    if (ToggleSkill)
        ToggleSkill->GetGameObject().SetActive(skills);
    // Puts pages and tab colours into a matching first state. Show does not touch the tabs, so a
    // tab picked later stays picked on the next opening of the same popup object.
    ShowSkillTab(false);
}
