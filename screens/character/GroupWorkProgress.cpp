/*
 * Fills and lays out a one-row card for a character's work, and passes its taps and its closing to
 * callbacks the owner sets. Build creates the nodes and fills the widget fields; SetData keeps a
 * copy of the view model, sets the texts at once and starts a task that waits for the work's
 * picture; HideAction fades the row and reports when the fade time is over. Both tasks are bound
 * to the row's Lifetime and check their reference to the row again after waiting.
 */
#include "screens/character/GroupWorkProgress.h"

#include <algorithm>
#include <utility>

#include "core/localization/LocalizationGameManager.h"
#include "core/localization/LocalizationManager.h"
#include "engine/tasks/Awaitables.h"
#include "engine/tasks/RunOwned.h"
#include "engine/ui/UiTweens.h"
#include "player/work/CharacterWorkManager.h"
#include "screens/character/CharacterLook.h"
#include "widgets/screen/ScreenLayout.h"

void GroupWorkProgress::Awake() {
    // A Root assigned beforehand is kept. Build leaves it unset but adds a CanvasGroup to the same
    // node, which is found here.
    if (!Root)
        Root = GetGameObject().GetComponent<engine::ui::CanvasGroup>();
    if (button)
        click_ = button->OnClick().Connect(
            [this] {
                // Read at the moment of the tap, so the owner may set or replace the callback
                // after this connection is made.
                if (onClickEvent)
                    onClickEvent();
            },
            Lifetime());
}

void GroupWorkProgress::Show() {
    GetGameObject().SetActive(true);
}

void GroupWorkProgress::SetData(const MissionProgressLocalData& data) {
    data_ = data;
    if (TextName)
        TextName->SetText(LocalizationManager::GetTranslation(LocalizationTable::Character,
                                                              "Name_" + std::to_string(data.CharID)));
    if (TextWork)
        TextWork->SetText(CharacterWorkManager::Get_WorkTargetName(data.CharID));
    if (elementTime)
        elementTime->SetData(data.WorkNeedTime);
    if (ClearedObj)
        ClearedObj->SetActive(false);
    if (TextTimerAdd)
        TextTimerAdd->GetGameObject().SetActive(false);
    CharacterLook::LoadHead(ImageCharacterHead, data.CharID);
    engine::ObjRef<GroupWorkProgress> self = this;
    const int charID = data.CharID;
    const int subSec = data.SubSec;
    // The task holds copies of the ID and the seconds, so it finishes with the values of this call
    // even if data_ changes during the wait.
    engine::RunOwned(Lifetime(), [self, charID, subSec]() -> engine::Task<void> {
        auto sprite = co_await CharacterWorkManager::Get_WorkSprite(charID);
        if (!self)
            co_return;
        if (self->ImageWork)
            self->ImageWork->SetSprite(std::move(sprite));
        // Negative seconds are clamped: 45 shows a minus sign and the format of 45, while -30
        // shows a minus sign and the format of 0. The object stays hidden; only its text changes.
        if (self->TextTimerAdd)
            self->TextTimerAdd->SetText("-" + LocalizationGameManager::GetTimeFormat(std::max(0, subSec)));
    }).Forget();
}

void GroupWorkProgress::HideAction() {
    if (Root)
        engine::ui::UiTweens::FadeTo(*Root, 0.0f, 0.5f);
    engine::ObjRef<GroupWorkProgress> self = this;
    engine::RunOwned(Lifetime(), [self]() -> engine::Task<void> {
        // 500 ms equals the 0.5 s fade above. Change both together, or onCloseEvent runs before
        // the row has faded out.
        co_await engine::Delay(500);
        if (!self)
            co_return;
        if (self->TextTimerAdd)
            self->TextTimerAdd->GetGameObject().SetActive(false);
        if (self->onCloseEvent)
            self->onCloseEvent();
    }).Forget();
}

GroupWorkProgress& GroupWorkProgress::Build(engine::GameObject& parent, const char* name,
                                            engine::Vector2 position) {
    using L = ScreenLayout;
    engine::GameObject& node = L::Node(parent, name, position, {900.0f, 140.0f});
    node.AddComponent<engine::ui::CanvasGroup>();
    auto& row = node.AddComponent<GroupWorkProgress>();
    row.button = &L::Button(node, "button", {0.0f, 0.0f}, {896.0f, 136.0f}, L::PanelLight, "", "");
    L::Box(node, "ImageHeadBack", {-380.0f, 0.0f}, {120.0f, 120.0f}, L::Ink);
    row.ImageCharacterHead =
        &L::Box(node, "ImageCharacterHead", {-380.0f, 0.0f}, {112.0f, 112.0f}, {0.30f, 0.34f, 0.42f, 1.0f});
    row.TextName = &L::Label(node, "TextName", {-180.0f, 30.0f}, {240.0f, 44.0f}, 30, L::Title,
                             engine::TextAnchor::MiddleLeft);
    row.TextWork = &L::Label(node, "TextWork", {-180.0f, -25.0f}, {240.0f, 44.0f}, 26, L::Body,
                             engine::TextAnchor::MiddleLeft);
    row.ImageWork = &L::Box(node, "ImageWork", {70.0f, 0.0f}, {110.0f, 110.0f}, engine::Color::White());
    engine::ui::Text& time = L::Label(node, "TextTime", {280.0f, 0.0f}, {220.0f, 50.0f}, 32, L::Title);
    row.elementTime = &time.GetGameObject().AddComponent<::ElementTime>();
    // The ElementTime sits on the label's own object and writes through this reference; SetData
    // hands it WorkNeedTime.
    row.elementTime->TextTime = &time;
    row.TextTimerAdd =
        &L::Label(node, "TextTimerAdd", {280.0f, 45.0f}, {220.0f, 40.0f}, 28, {1.0f, 0.5f, 0.4f, 1.0f});
    engine::ui::Image& cleared = L::Box(node, "ClearedObj", {380.0f, 40.0f}, {60.0f, 60.0f}, L::Confirm);
    row.ClearedObj = &cleared.GetGameObject();
    return row;
}
