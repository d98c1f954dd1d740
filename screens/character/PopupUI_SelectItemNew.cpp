/*
 * Runs one picker in two modes, pieces of equipment or props, told apart by IsSelectEquiapge.
 * Show_Equipage and Show_Props store the current choice and the callback of their mode before they
 * call Open, because the list and both panels read those fields. BuildList fetches the rows
 * asynchronously from a pool, and a tap on a row updates the choice, the marks and the panels. A
 * tapped prop is reported to the opener at once, a piece only on confirmation, and cancelling
 * hands back the value from the opening.
 */
#include "screens/character/PopupUI_SelectItemNew.h"

#include <utility>

#include "core/localization/LocalizationManager.h"
#include "core/pool/PoolSystem.h"
#include "core/settings/PreferenceSystem.h"
#include "core/sound/SoundManager.h"
#include "data/save/SaveDataSystem.h"
#include "data/tables/manager/TableManager.h"
#include "engine/storage/Preferences.h"
#include "engine/tasks/RunOwned.h"
#include "player/equipment/EquipageManager.h"
#include "player/items/ItemManager.h"
#include "player/work/CharacterWorkManager.h"
#include "screens/character/CharacterLook.h"
#include "screens/character/PopupUI_AssignCharacter.h"
#include "widgets/MessageManager.h"

namespace {

void Sound(eSound sound) {
    SoundManager::Instance().PlaySound(sound);
}

}  // namespace

std::vector<std::string> PopupUI_SelectItemNew::EquipageCandidates(int mapID, int charID) {
    std::vector<std::string> ids;
    for (const std::string& id : SaveDataSystem::Instance().GetIDList_EquipageValueStateData(mapID))
        if (!EquipageManager::CheckHasCharacterEquipage(id, charID))
            ids.push_back(id);
    return ids;
}

// An id passes only with a table row, a Typeid of 2 and at least one held on the island, so an id
// unknown to the table is left out and not listed blank.
std::vector<int> PopupUI_SelectItemNew::PropsCandidates(int mapID) {
    std::vector<int> ids;
    for (int id : ItemManager::GetItemIDListHave(mapID)) {
        const ItemData* row = TableManager::ItemTable.GetData(id);
        if (row != nullptr && row->Typeid == 2 && ItemManager::GetItemCount(mapID, id) >= 1)
            ids.push_back(id);
    }
    return ids;
}

EffectMathData PopupUI_SelectItemNew::PreviewWith(int charID, int mapID, const std::string& pieceID,
                                                  int propsID, eWorkType workType,
                                                  eCharacterAttributeType advantage) {
    SaveDataSystem& save = SaveDataSystem::Instance();
    // A negative id, or one without a save record, has no slot to change. The preview is then
    // computed directly and pieceID has no effect on it.
    if (charID < 0 || !save.Have_CharacterValueStateData(charID))
        return PopupUI_AssignCharacter::MathPreview(charID, propsID, mapID, workType, 0, 0, 0, advantage);
    // The rules read the worn piece from the record: it holds the previewed one only for this
    // synchronous computation and is given back before anything else runs.
    CharacterEquValueData& slot = save.Get_CharacterValueStateData(charID).GetCharacterEquValueData(mapID);
    // The worn id is copied before the slot is overwritten, and the destructor writes it back
    // however the function is left, by return or by exception. The return expression is evaluated
    // before that, so MathPreview still sees pieceID.
    struct Restore {
        CharacterEquValueData& slot;
        std::string worn;
        ~Restore() { slot.EquID = worn; }
    } restore{slot, slot.EquID};
    slot.EquID = pieceID;
    return PopupUI_AssignCharacter::MathPreview(charID, propsID, mapID, workType, 0, 0, 0, advantage);
}

// ---- opening

void PopupUI_SelectItemNew::Open(bool equipage, int nowUseCharID, int mapID, eWorkType workType,
                                 eCharacterAttributeType advantage) {
    PopupUIBase::Show();
    // These fields have to be set before the calls at the end, which take no arguments and read
    // them. The list is built as a separate task, so the panels do not wait for its rows.
    IsSelectEquiapge = equipage;
    NowUseCharID = nowUseCharID;
    NowMapID = mapID;
    NowWorkType = workType;
    NowAdvantageAttribute = advantage;
    if (ObjBlock)
        ObjBlock->SetActive(CharacterWorking());
    if (ButtonSetDefProps)
        ButtonSetDefProps->GetGameObject().SetActive(!equipage);
    if (TextTitle)
        TextTitle->SetText(LocalizationManager::GetTranslation(
            LocalizationTable::UI, equipage ? "ItemType_Equipage" : "ItemType_Props"));
    engine::RunOwned(Lifetime(), [this] { return BuildList(); }).Forget();
    SetupCharacter();
    SetupChosen();
}

// Clears the prop and its callback, so that nothing from an earlier opening in the other mode
// takes part in the preview or gets called. OldPropsID may stay, as ClickCancel reads it in prop
// mode only.
void PopupUI_SelectItemNew::Show_Equipage(EquipageAction selectEquipageCallBack,
                                          const std::string& nowSelectEquipageID, int nowUseCharID, int MapID,
                                          eWorkType WorkType, eCharacterAttributeType AdvantageAttribute) {
    NowSelectEquiapgeID = nowSelectEquipageID;
    OldEquipageID = nowSelectEquipageID;
    SelectEquipageCallBack = std::move(selectEquipageCallBack);
    SelectPropsCallBack = nullptr;
    NowSelectPropsID = 0;
    Open(true, nowUseCharID, MapID, WorkType, AdvantageAttribute);
}

// The piece ids are emptied because this mode does not choose one; SetupCharacter takes the worn
// piece from the save instead.
void PopupUI_SelectItemNew::Show_Props(PropsAction selectPropsCallBack, int nowSelectPropsID,
                                       int nowUseCharID, eWorkType WorkType, int MapID,
                                       eCharacterAttributeType AdvantageAttribute) {
    NowSelectPropsID = nowSelectPropsID;
    OldPropsID = nowSelectPropsID;
    SelectPropsCallBack = std::move(selectPropsCallBack);
    SelectEquipageCallBack = nullptr;
    NowSelectEquiapgeID.clear();
    OldEquipageID.clear();
    Open(false, nowUseCharID, MapID, WorkType, AdvantageAttribute);
}

engine::Task<void> PopupUI_SelectItemNew::BuildList() {
    // Each build takes a number and compares it after every wait. If build 1 is waiting for a row
    // when the popup is opened again, build_ becomes 2 and the new build recovers the rows listed
    // so far; build 1 then wakes, finds 1 against 2, returns the row it just got and stops without
    // touching the new list.
    const unsigned build = ++build_;
    listReady_ = false;
    for (auto& row : ElementSelectItemNews)
        if (row)
            PoolSystem::Recover(eBundle::ElementUI, row.Get());
    ElementSelectItemNews.clear();
    TemplateCloneOption option;
    if (ScrollList && ScrollList->Content() != nullptr)
        option.Parent = &ScrollList->Content()->GetGameObject().GetTransform();
    // Capturing by reference works because each call is awaited right here, while this coroutine's
    // frame still holds option.
    auto take = [&]() -> engine::Task<ElementSelectItemNew*> {
        auto* row = co_await PoolSystem::Get<ElementSelectItemNew>(eBundle::ElementUI, "ElementSelectItemNew",
                                                                   option);
        row->GetGameObject().GetTransform().SetLocalScale({0.8f, 0.8f, 0.8f});
        co_return row;
    };
    if (IsSelectEquiapge) {
        // The candidates are computed once, and the loop keeps that vector alive across the waits,
        // so id stays valid while a row is fetched.
        for (const std::string& id : EquipageCandidates(NowMapID, NowUseCharID)) {
            ElementSelectItemNew* row = co_await take();
            if (build != build_) {
                PoolSystem::Recover(eBundle::ElementUI, row);
                co_return;
            }
            row->SetEquipage(id, [this](const std::string& chosen) { DoSelectEquipage(chosen); });
            ElementSelectItemNews.emplace_back(row);
        }
    } else {
        for (int id : PropsCandidates(NowMapID)) {
            ElementSelectItemNew* row = co_await take();
            if (build != build_) {
                PoolSystem::Recover(eBundle::ElementUI, row);
                co_return;
            }
            row->SetItem(id, [this](int chosen) { DoSelectProps(chosen); });
            ElementSelectItemNews.emplace_back(row);
        }
    }
    // No check of the build number is needed here, as nothing suspends after the last one. Marking
    // at the end uses the choice of this moment, so a tap made while the list was still filling
    // shows up too.
    MarkRows();
    listReady_ = true;
}

void PopupUI_SelectItemNew::MarkRows() {
    for (auto& row : ElementSelectItemNews) {
        if (!row)
            continue;
        if (IsSelectEquiapge) {
            row->ShowSelectEquipage(NowSelectEquiapgeID);
        } else {
            row->ShowSelectItem(NowSelectPropsID);
            row->UpdateDefProps();
        }
    }
}

// An id of -1 stands for no character and counts as not working, so taps are accepted.
bool PopupUI_SelectItemNew::CharacterWorking() const {
    return NowUseCharID != -1 && CharacterWorkManager::Get_WorkType(NowUseCharID) != eWorkType::None;
}

// ---- the panels

void PopupUI_SelectItemNew::SetupCharacter() {
    // When choosing a piece, the preview uses the chosen one. When choosing a prop, it uses the
    // piece worn on this island, or an empty id if there is no character or no record.
    const std::string piece =
        IsSelectEquiapge ? NowSelectEquiapgeID
        : NowUseCharID >= 0 && SaveDataSystem::Instance().Have_CharacterValueStateData(NowUseCharID)
            ? SaveDataSystem::Instance()
                  .Get_CharacterValueStateData(NowUseCharID)
                  .GetCharacterEquValueData(NowMapID)
                  .EquID
            : std::string();
    const EffectMathData data =
        PreviewWith(NowUseCharID, NowMapID, piece, NowSelectPropsID, NowWorkType, NowAdvantageAttribute);
    // The table holds pointers to the members, so each entry is dereferenced once to test the
    // reference and again to reach the element. One preview result serves all four lines.
    const std::pair<engine::ObjRef<ElementAttribute>*, eCharacterAttributeType> lines[] = {
        {&ElementAttribute_Strength, eCharacterAttributeType::Strength},
        {&ElementAttribute_Agile, eCharacterAttributeType::Agile},
        {&ElementAttribute_Collect, eCharacterAttributeType::Collect},
        {&ElementAttribute_Spirituality, eCharacterAttributeType::Spirituality}};
    for (const auto& [line, type] : lines) {
        if (!*line)
            continue;
        (*line)->SetData(NowUseCharID, type, NowSelectPropsID, NowWorkType);
        (*line)->AfterEffect(data);
    }
    if (NowUseCharID != -1)
        CharacterLook::LoadHead(ImageCharacterHead, NowUseCharID);
}

void PopupUI_SelectItemNew::SetupChosen() {
    auto texts = [this](const std::string& name, const std::string& effect) {
        if (TextItemName)
            TextItemName->SetText(name);
        if (TextItemEffect)
            TextItemEffect->SetText(effect);
    };
    // An empty piece id, or a prop id of 0 further down, means that nothing is chosen: the frame
    // is emptied and both texts are blanked, so the former choice does not linger.
    if (IsSelectEquiapge) {
        if (NowSelectEquiapgeID.empty()) {
            if (ElementItemFrame6Select)
                ElementItemFrame6Select->SetEmpty(true);
            texts("", "");
            return;
        }
        // The level read here goes to the frame, the name and the effect text alike, which keeps
        // the three in agreement.
        const EquipageValueStateData piece =
            EquipageManager::GetEquipageValueStateData(NowMapID, NowSelectEquiapgeID);
        if (ElementItemFrame6Select)
            ElementItemFrame6Select->SetEquipage(NowSelectEquiapgeID, piece.Level);
        texts(EquipageManager::GetEquipageLocalName(NowMapID, NowSelectEquiapgeID, piece.Level),
              EquipageManager::GetAttributeEffectLocalString(piece.ItemID, piece.Quality, piece.Level));
        return;
    }
    if (NowSelectPropsID == 0) {
        if (ElementItemFrame6Select)
            ElementItemFrame6Select->SetEmpty(true);
        texts("", "");
        return;
    }
    if (ElementItemFrame6Select)
        ElementItemFrame6Select->SetItem(NowSelectPropsID);
    // A prop without a table row gets a blank name, while its effect text is still requested by
    // id.
    const ItemData* row = TableManager::ItemTable.GetData(NowSelectPropsID);
    texts(row != nullptr ? LocalizationManager::GetTranslation(LocalizationTable::Item, row->Localname) : "",
          ItemManager::GetEffectText(NowSelectPropsID, 0));
}

// ---- taps

void PopupUI_SelectItemNew::DoSelectEquipage(const std::string& equipageID) {
    // While the character is at work, a tap brings up the message and changes nothing. Otherwise
    // the id is stored first, because the three refreshes below read it. The opener hears of the
    // piece only through ClickDoSelect or ClickCancel.
    if (CharacterWorking()) {
        engine::RunOwned(Lifetime(), [] { return MessageManager::Error_WorkingLaterEquipage(); }).Forget();
        return;
    }
    NowSelectEquiapgeID = equipageID;
    MarkRows();
    SetupCharacter();
    SetupChosen();
}

void PopupUI_SelectItemNew::DoSelectProps(int propsID) {
    if (CharacterWorking()) {
        engine::RunOwned(Lifetime(), [] { return MessageManager::Error_WorkingLaterEquipage(); }).Forget();
        return;
    }
    NowSelectPropsID = propsID;
    // The opener is told at each tap, before this popup redraws itself. ClickDoSelect sends the
    // same id once more, so the callback has to cope with a repeated value.
    if (!IsSelectEquiapge && SelectPropsCallBack)
        SelectPropsCallBack(propsID);
    MarkRows();
    SetupCharacter();
    SetupChosen();
}

void PopupUI_SelectItemNew::ClickDoSelect() {
    if (!IsShow())
        return;
    Sound(eSound::SE_Click1);
    if (IsSelectEquiapge) {
        if (SelectEquipageCallBack)
            SelectEquipageCallBack(NowSelectEquiapgeID);
    } else if (SelectPropsCallBack) {
        SelectPropsCallBack(NowSelectPropsID);
    }
    Hide();
}

void PopupUI_SelectItemNew::ClickCancel() {
    if (!IsShow())
        return;
    Sound(eSound::SE_Cancel);
    // A piece is always handed back, even though taps never reported one. A prop is handed back
    // only if it differs: opened with 7 and tapped to 9, the opener has 9 and gets 7 again; tapped
    // back to 7 beforehand, it gets no further call.
    if (IsSelectEquiapge) {
        if (SelectEquipageCallBack)
            SelectEquipageCallBack(OldEquipageID);
    } else if (SelectPropsCallBack && NowSelectPropsID != OldPropsID) {
        // The taps reached the opener at once: the prop it had is given back.
        SelectPropsCallBack(OldPropsID);
    }
    Hide();
}

void PopupUI_SelectItemNew::ClickSort() {
    Sound(eSound::SE_Click1);
}

// Toggles the default prop, which is kept per island in the preferences under a key ending in the
// map id. With 12 selected and 0 stored, 12 is written; a second click writes 0, meaning none;
// with 15 selected instead, 15 replaces 12. Without a selected prop nothing is stored.
void PopupUI_SelectItemNew::CheckDefPropsID() {
    if (NowSelectPropsID < 1)
        return;
    engine::Preferences& store = PreferenceSystem::Store();
    const std::string key = ElementSelectItemNew::DefPropsKey + std::to_string(NowMapID);
    store.SetInt(key, store.GetInt(key, 0) == NowSelectPropsID ? 0 : NowSelectPropsID);
    // Only the default marks can have changed, so the rows are updated in place and the list is
    // not built again.
    for (auto& row : ElementSelectItemNews)
        if (row)
            row->UpdateDefProps();
}

void PopupUI_SelectItemNew::Awake() {
    // Buttons missing from the layout are skipped, and the connections are stored in the popup's
    // own clicks_.
    auto bind = [this](const engine::ObjRef<engine::ui::Button>& button, std::function<void()> action) {
        if (button)
            clicks_.push_back(button->OnClick().Connect(std::move(action), Lifetime()));
    };
    bind(ButtonDoSelect, [this] { ClickDoSelect(); });
    bind(ButtonSort, [this] { ClickSort(); });
    bind(ButtonCancel, [this] { ClickCancel(); });
    bind(ButtonSetDefProps, [this] { CheckDefPropsID(); });
}
