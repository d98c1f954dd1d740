/*
 * Fills a list of character rows, marks the row of the current character and passes a tap on to
 * CharacterWorkManager. Show stores the two callbacks and starts SetupWorkState as a task tied to
 * the popup's lifetime; the rows get a tap handler that leads to OnCharacterChoose. A single
 * ImageChoose object serves as the marker and is moved from row to row. A tap runs
 * UpdateCharacterEvent, while CloseCallback waits for HideEnd.
 */
#include "screens/character/PopupUI_CharacterChoose.h"

#include <utility>

#include "core/sound/SoundManager.h"
#include "engine/tasks/RunOwned.h"
#include "player/work/CharacterWorkManager.h"
#include "screens/character/CharacterRowList.h"
#include "ui/app/AppStateManager.h"

void PopupUI_CharacterChoose::Show(std::function<void()> callback,
                                   std::function<void()> updateCharacterEvent) {
    PopupUIBase::Show();
    CloseCallback = std::move(callback);
    UpdateCharacterEvent = std::move(updateCharacterEvent);
    engine::RunOwned(Lifetime(), [this] { return SetupWorkState(); }).Forget();
}

engine::Task<void> PopupUI_CharacterChoose::SetupWorkState() {
    listReady_ = false;
    if (ImageChoose) {
        // Mark leaves the marker parented under a row. It is taken back to the popup and hidden
        // before the rows are filled again, so it does not depend on what becomes of its old row.
        // If no row matches the current id, it stays hidden.
        ImageChoose->GetTransform().SetParent(&GetGameObject().GetTransform(), false);
        ImageChoose->SetActive(false);
    }
    const bool filled = co_await CharacterRowList::Fill(
        ElementCharacterChooses, ScrollList, TextWorkState, build_,
        [this](ElementCharacterChoose& row, int id) {
            row.SetaData(id, [this](ElementCharacterChoose& tapped) { OnCharacterChoose(tapped); });
            if (id == CharacterWorkManager::CharacterID())
                Mark(row);
        });
    // A fill that reports false ends here, so this run neither touches the panel nor reports the
    // list as ready.
    if (!filled)
        co_return;
    // The count line's parent is switched, not the text alone, so the surrounding panel goes with
    // it. It shows in Map play mode and is hidden in the other modes.
    if (TextWorkState)
        if (engine::Transform* panel = TextWorkState->GetGameObject().GetTransform().Parent())
            panel->GetGameObject().SetActive(AppStateManager::Instance().NowPlayMode ==
                                             AppStateManager::PlayMode::Map);
    listReady_ = true;
}

void PopupUI_CharacterChoose::Mark(ElementCharacterChoose& row) {
    if (!ImageChoose)
        return;
    // Moving the one marker also unmarks the previous row. The local position is zeroed afterwards
    // so that it sits at the new row's origin.
    ImageChoose->GetTransform().SetParent(&row.GetGameObject().GetTransform(), false);
    ImageChoose->GetTransform().SetLocalPosition({0.0f, 0.0f, 0.0f});
    ImageChoose->SetActive(true);
}

void PopupUI_CharacterChoose::OnCharacterChoose(ElementCharacterChoose& row) {
    if (!IsShow())
        return;
    SoundManager::Instance().PlaySound(eSound::SE_Click1);
    Mark(row);
    // The id is set before the callback runs, so a listener that asks CharacterWorkManager already
    // gets the new character.
    CharacterWorkManager::SetCharacterID(row.CharID());
    if (UpdateCharacterEvent)
        UpdateCharacterEvent();
}

void PopupUI_CharacterChoose::ClickX() {
    if (!IsShow())
        return;
    SoundManager::Instance().PlaySound(eSound::SE_Click1);
    Hide();
}

void PopupUI_CharacterChoose::HideEnd() {
    PopupUIBase::HideEnd();
    if (CloseCallback)
        CloseCallback();
}

void PopupUI_CharacterChoose::Awake() {
    for (auto* button : {ButtonX.Get(), ButtonBlock.Get()})
        if (button != nullptr)
            clicks_.push_back(button->OnClick().Connect([this] { ClickX(); }, Lifetime()));
}
