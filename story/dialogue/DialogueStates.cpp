/*
 * Plays a dialogue row by row as a set of states working on one popup. SetData reads the row at
 * the popup's NowIndex and switches to the state for its kind; that state shows a title, runs a
 * command, pages through a line or offers choices, and then moves on. Moving on is usually GoNext,
 * while a choice sets NowIndex itself and returns to SetData. Timed work is bound to the lifetime
 * of the state or the popup, and every branch has to end in a step onward or in hiding the popup,
 * or the dialogue stands still.
 */
#include "story/dialogue/DialogueStates.h"

#include <optional>
#include <string>
#include <utility>

#include "anim/UIAnimation.h"
#include "core/assets/ResourceStation.h"
#include "core/localization/LocalizationManager.h"
#include "core/localization/StringTables.h"
#include "core/sound/ComBGMPlayer.h"
#include "core/sound/SoundManager.h"
#include "core/util/CommonMethod.h"
#include "data/tables/story/DialogueTable.h"
#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "engine/render/Sprite.h"
#include "engine/tasks/Awaitables.h"
#include "engine/tasks/RunOwned.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UiTweens.h"
#include "songs/SongLib.h"
#include "story/StoryText.h"
#include "story/dialogue/PopupUI_Dialogue.h"
#include "story/operations/StoryPopups.h"
#include "ui/popups/PopupUI_Tutorial.h"
#include "widgets/MessageManager.h"

namespace {

constexpr engine::Color White{1.0f, 1.0f, 1.0f, 1.0f};

using StoryText::Integer;
using StoryText::Number;

engine::Task<std::shared_ptr<const engine::Sprite>> LoadPicture(eBundle bundle, std::string name,
                                                                const char* extension) {
    engine::Task<std::shared_ptr<const engine::Sprite>> loaded =
        ResourceStation::LoadAsset<engine::Sprite>(bundle, std::move(name), extension);
    co_return co_await std::move(loaded);
}

// Shakes the anchored position of a rectangle; the tween belongs to it.
engine::Tween ShakeAnchored(engine::RectTransform& rect, float seconds, float strength) {
    // The tween goes through an ObjRef rather than the raw reference: if the rectangle is gone,
    // reading gives zero and writing does nothing.
    engine::ObjRef<engine::RectTransform> target = &rect;
    return engine::Tween::Shake(
               [target] {
                   engine::RectTransform* r = target.Get();
                   const engine::Vector2 p = r != nullptr ? r->AnchoredPosition() : engine::Vector2{};
                   return engine::Vector3{p.x, p.y, 0.0f};
               },
               [target](engine::Vector3 v) {
                   if (engine::RectTransform* r = target.Get())
                       r->SetAnchoredPosition({v.x, v.y});
               },
               seconds, {strength, strength, 0.0f}, 40, 90.0f, true)
        .SetTarget(&rect, rect.Lifetime());
}

}  // namespace

// ---- SetData

void DialogueState_SetData::StateStart() {
    PopupUI_Dialogue& popup = Popup();
    const std::vector<DialogueData>& rows = popup.Rows();
    // Checked before the row is read. With 5 rows the indices 0 to 4 are valid, and a link to 5
    // ends the dialogue here, which lets other states set NowIndex without checking it.
    if (popup.NowIndex < 0 || popup.NowIndex >= static_cast<int>(rows.size())) {
        engine::Log::Error("Dialogue " + popup.DialogueID + " has no row " + std::to_string(popup.NowIndex) +
                           "; the dialogue ends");
        popup.Hide();
        return;
    }
    const DialogueData& row = DialogueDataNow();
    if (row.Type == DialogueTable::Type_Title) {
        popup.SetState(eDialogueState::Title);
    } else if (row.Type == DialogueTable::Type_Action) {
        popup.SetState(eDialogueState::RunAction);
    } else if (row.Type == DialogueTable::Type_Dialogue) {
        popup.SetState(eDialogueState::RunDialogue);
    } else if (row.Type == DialogueTable::Type_Selection) {
        popup.SetState(eDialogueState::RunSelection);
    } else if (row.Type == DialogueTable::Type_EndNode) {
        EndSequence();
    } else {
        // StartNode, and rows reached that are no step of their own (an option row).
        if (row.Type != DialogueTable::Type_StartNode)
            engine::Log::Warning("Dialogue " + popup.DialogueID + " row " + std::to_string(row.Index) +
                                 " of kind '" + row.Type + "' is passed over");
        GoNext();
    }
}

void DialogueState_SetData::EndSequence() {
    PopupUI_Dialogue& popup = Popup();
    // A review or a test only closes: it clears no unlock event, leaves the music as it is and
    // starts no follow-up.
    if (popup.IsReview || popup.IsTest) {
        popup.Hide();
        return;
    }
    // A copy, because the continuation uses the text after this method has returned.
    const std::string follow = DialogueDataNow().Parameter1;
    ComBGMPlayer::Instance().ToBackBGM();
    // The popup is hidden only for the time being, as the follow-up still needs it as owner; each
    // path of FollowUp then closes it or hands that task on.
    popup.TempHide();
    // Logs the kind of follow-up by its first letter: "T12" in dialogue "M0_2_1" gives "T M0_2_1",
    // and an empty one gives the id alone.
    engine::Log::Message((follow.empty() ? std::string() : follow.substr(0, 1) + " ") + popup.DialogueID);
    SongLib::ClearUnlockEvent(popup.DialogueID, true, Guard([this, follow] { FollowUp(follow); }));
}

void DialogueState_SetData::FollowUp(const std::string& follow) {
    PopupUI_Dialogue& popup = Popup();
    engine::ObjRef<PopupUI_Dialogue> owner = &popup;
    // Notices and tutorials may call this much later, so the popup is looked up again and a popup
    // that is gone is left alone.
    auto close = [owner] {
        if (PopupUI_Dialogue* p = owner.Get())
            p->Hide();
    };
    // Must precede the tests below, since front() on an empty string is undefined.
    if (follow.empty()) {
        popup.Hide();
        return;
    }
    if (follow.rfind("MTip", 0) == 0) {
        // Owned by the popup and not by this state; the whole text, prefix included, is handed
        // over as the message key.
        engine::RunOwned(popup.Lifetime(), [follow, close]() -> engine::Task<void> {
            co_await engine::Delay(400);
            MessageManager::NoticeMessage(follow, close);
            SoundManager::Instance().PlaySound(eSound::Notice);
        }).Forget();
        return;
    }
    if (follow.front() == 'T') {
        // Everything after the letter must be a number: "T12" opens tutorial 12, while "T1x" or a
        // bare "T" just closes the dialogue.
        const std::optional<int> tutorial = Integer(follow.substr(1));
        if (!tutorial) {
            popup.Hide();
            return;
        }
        const int id = *tutorial;
        engine::RunOwned(popup.Lifetime(), [id, close]() -> engine::Task<void> {
            engine::Task<PopupUI_Tutorial*> called = StoryPopups::Call<PopupUI_Tutorial>();
            // The tutorial closes the dialogue when it is done; if it cannot be opened, the
            // dialogue is closed at once so it does not stay hidden and unfinished.
            if (PopupUI_Tutorial* shown = co_await std::move(called))
                shown->Show(id, close);
            else
                close();
        }).Forget();
        return;
    }
    if (follow.front() == 'E') {
        // The rest of the text goes to the popup as what to chain to: "E0_3_1" passes "0_3_1".
        popup.CloseAndChain(follow.substr(1));
        return;
    }
    popup.Hide();
}

// ---- Title

float DialogueState_Title::RevealInterval() {
    switch (LocalizationManager::Language()) {
        case SystemLanguage::Chinese:
        case SystemLanguage::ChineseTraditional:
        case SystemLanguage::ChineseSimplified:
            return 0.2f;
        case SystemLanguage::Japanese:
            return 0.15f;
        default:
            return 0.07f;
    }
}

void DialogueState_Title::StateStart() {
    engine::RunOwned(Alive(), [this] { return Run(); }).Forget();
}

// Opens the banner, reveals the text, holds it and folds the banner again. The fixed delays add up
// to 400 + 1500 + 500 = 2400 ms, to which the reveal adds its own time.
engine::Task<void> DialogueState_Title::Run() {
    PopupUI_Dialogue& popup = Popup();
    engine::RectTransform* banner = popup.RectTransformStart.Get();
    if (banner != nullptr)
        engine::ui::UiTweens::SizeDeltaTo(*banner, {banner->SizeDelta().x, BannerHeight}, BannerSeconds);
    co_await engine::Delay(400);
    bool revealed = false;
    if (popup.TextStart) {
        popup.TextStart->SetText(DialogueLocalTextNow());
        // The callback writes to a local of this coroutine, which the wait below polls; without a
        // text the flag is set directly so that the wait ends.
        UIAnimation::TextProIn(*popup.TextStart, RevealInterval(), 0,
                               Guard([&revealed] { revealed = true; }));
    } else {
        revealed = true;
    }
    co_await engine::WaitUntil([&revealed] { return revealed; });
    co_await engine::Delay(1500);
    // The raw pointer dates from before the waits, so the popup's reference is tested again before
    // it is used.
    if (banner != nullptr && popup.RectTransformStart)
        engine::ui::UiTweens::SizeDeltaTo(*banner, {banner->SizeDelta().x, 0.0f}, BannerSeconds);
    co_await engine::Delay(500);
    GoNext();
}

void DialogueState_Title::StateEnd() {
    // The tweens sit on the popup's objects and not on this state, so leaving the title early has
    // to kill them here or they would run on into the next phase.
    PopupUI_Dialogue& popup = Popup();
    if (popup.RectTransformStart)
        engine::Tweens::Kill(popup.RectTransformStart.Get());
    if (popup.TextStart)
        engine::Tweens::Kill(popup.TextStart.Get());
    lifetime_.End();
}

// ---- RunAction

void DialogueState_RunAction::LogActoinError(const std::string& command, const std::string& argument) const {
    engine::Log::Error("Dialogue " + Popup().DialogueID + " Action'" + command + "' Parameter2 " + argument +
                       " Wrong Format");
}

void DialogueState_RunAction::StateStart() {
    PopupUI_Dialogue& popup = Popup();
    const DialogueData& row = DialogueDataNow();
    // The commands fall into two groups: instant ones call GoNext before returning, and the others
    // leave it to a timer, a tween or a coroutine. A new command has to do one or the other, and
    // only once.
    const std::string& command = row.Parameter1;
    const std::string& argument = row.Parameter2;
    if (command == DialogueTable::Action_Wait) {
        // The argument is in milliseconds and the timer takes seconds: "1500" waits 1.5 s. Text
        // that is not wholly a number, such as "1500ms", is logged and waits 0, so the dialogue
        // still goes on.
        std::optional<double> milliseconds = Number(argument);
        if (!milliseconds) {
            LogActoinError(command, argument);
            milliseconds = 0.0;
        }
        ActionRunner = CommonMethod::Timer(*milliseconds / 1000.0, Guard([this] { GoNext(); }));
        return;
    }
    if (command == DialogueTable::Action_PlaySE) {
        std::optional<eSound> sound = ParseSound(argument);
        // An unknown sound is logged and treated as None, which plays nothing.
        if (!sound) {
            LogActoinError(command, argument);
            sound = eSound::None;
        }
        if (*sound != eSound::None)
            SoundManager::Instance().PlaySound(*sound);
        GoNext();
        return;
    }
    if (command == DialogueTable::Action_ChangeBGM) {
        std::optional<int> theme = Integer(argument);
        // A malformed theme is logged and then handled exactly like a written 0.
        if (!theme) {
            LogActoinError(command, argument);
            theme = 0;
        }
        if (*theme == NoneBGM)
            ComBGMPlayer::Instance().Stop();
        else
            ComBGMPlayer::Instance().ToStoryBGM(*theme);
        GoNext();
        return;
    }
    if (command == DialogueTable::Action_ChangeBG) {
        // The argument is captured by value and passed on by value, so the coroutine owns its name
        // across the load.
        engine::RunOwned(Alive(), [this, argument] { return ChangeBG(argument); }).Forget();
        return;
    }
    if (command == DialogueTable::Action_ShowImage) {
        engine::RunOwned(Alive(), [this, argument] { return ShowImage(argument); }).Forget();
        return;
    }
    if (command == DialogueTable::Action_ScreenShake) {
        ScreenShake();
        return;
    }
    if (command == DialogueTable::Action_CharacterShake) {
        ElementDialogueCharacter* portrait = popup.Portrait(row.Pos);
        // A slot that does not exist has no shake whose end could advance the row, so the row is
        // passed over here.
        if (portrait == nullptr) {
            engine::Log::Warning("Dialogue " + popup.DialogueID + " CharacterShake names no slot: '" +
                                 row.Pos + "'");
            GoNext();
            return;
        }
        portrait->DoShake(ShakerPower, Guard([this] { GoNext(); }));
        return;
    }
    if (command == DialogueTable::Action_GlobalEffect) {
        GlobalEffect(argument);
        return;
    }
    if (command == DialogueTable::Action_AllCharacterHide) {
        AllCharacterHide();
        return;
    }
    engine::Log::Warning("Dialogue " + popup.DialogueID + " has no command '" + command + "'; passed over");
    GoNext();
}

void DialogueState_RunAction::StateEnd() {
    // Holds the timer of a wait, or of a screen shake without a root; it must not fire into a
    // later phase.
    ActionRunner.Dispose();
    lifetime_.End();
}

engine::Task<void> DialogueState_RunAction::ChangeBG(std::string name) {
    PopupUI_Dialogue& popup = Popup();
    engine::ui::Image* bg1 = popup.ImageBg1.Get();
    engine::ui::Image* bg2 = popup.ImageBg2.Get();
    if (bg1 == nullptr || bg2 == nullptr) {
        GoNext();
        co_return;
    }
    // An empty name removes the background just as the hide keyword does. Together with whether a
    // picture is up now, this gives the four cases below.
    const bool remove = name.empty() || name == DialogueTable::ShowImage_Hide;
    const bool shown = bg1->GetSprite() != nullptr;
    std::shared_ptr<const engine::Sprite> picture;
    if (!remove) {
        engine::Task<std::shared_ptr<const engine::Sprite>> loaded =
            LoadPicture(eBundle::BgAtlas, name, ".jpg");
        picture = co_await std::move(loaded);
    }
    if (shown && remove) {
        // The old picture is tinted away first and dropped only after the delay; dropping it at
        // once would cut the fade.
        engine::ui::UiTweens::ColorTo(*bg1, popup.NotBgColor, BgColorTweenTime);
        co_await engine::Delay(BgColorDelayTime);
        bg1->SetSprite(nullptr);
    } else if (shown) {
        // A change of picture is a cross-fade: the second image comes in with the new picture
        // while the first still shows the old one.
        bg2->SetSprite(picture);
        engine::ui::UiTweens::ColorTo(*bg2, White, BgColorTweenTime);
        co_await engine::Delay(BgColorDelayTime);
        // The first image takes over the new picture and the second is reset for the next change.
        // Nothing is awaited between these four lines, so the swap falls within one frame.
        bg1->SetSprite(picture);
        bg1->SetColor(White);
        bg2->SetSprite(nullptr);
        bg2->SetColor(popup.BgClearColor);
    } else if (remove) {
        // Nothing is on screen, so there is no fade to wait for.
        bg1->SetSprite(nullptr);
    } else {
        bg1->SetSprite(picture);
        engine::ui::UiTweens::ColorTo(*bg1, White, BgColorTweenTime);
        co_await engine::Delay(BgColorDelayTime);
    }
    GoNext();
}

engine::Task<void> DialogueState_RunAction::ShowImage(std::string name) {
    PopupUI_Dialogue& popup = Popup();
    engine::ui::Image* image = popup.ImageShow.Get();
    if (image == nullptr) {
        GoNext();
        co_return;
    }
    // Hiding only fades the image out and leaves its sprite set; both branches share the delay
    // below.
    if (name == DialogueTable::ShowImage_Hide) {
        engine::ui::UiTweens::FadeTo(*image, 0.0f, ImageFadeSeconds);
    } else {
        engine::Task<std::shared_ptr<const engine::Sprite>> loaded =
            LoadPicture(eBundle::DialogueShowImage, name, ".png");
        std::shared_ptr<const engine::Sprite> picture = co_await std::move(loaded);
        // The sprite is set after the load and before the fade, so the fade brings in the new
        // picture.
        image->SetSprite(std::move(picture));
        engine::ui::UiTweens::FadeTo(*image, 1.0f, ImageFadeSeconds);
    }
    co_await engine::Delay(ImageGoOnMilliseconds);
    GoNext();
}

void DialogueState_RunAction::ScreenShake() {
    PopupUI_Dialogue& popup = Popup();
    // Nothing waits for the background's shake. The root's shake lasts equally long, and its end
    // alone advances the row.
    if (popup.RectTransformBg)
        ShakeAnchored(*popup.RectTransformBg, ScreenShakeSeconds, ScreenShakeStrength);
    // Without a root no tween can report the end, so a timer of the same length stands in for it.
    if (!popup.RectTransformRoot) {
        ActionRunner = CommonMethod::Timer(ScreenShakeSeconds, Guard([this] { GoNext(); }));
        return;
    }
    ShakeAnchored(*popup.RectTransformRoot, ScreenShakeSeconds, ScreenShakeStrength).OnComplete(Guard([this] {
        GoNext();
    }));
}

engine::Task<void> DialogueState_RunAction::GlobalEffectClear() {
    PopupUI_Dialogue& popup = Popup();
    engine::ui::CanvasGroup* root = popup.GlobalEffectRoot.Get();
    // A missing or inactive root has nothing to fade, and the dialogue goes on without the delay.
    if (root != nullptr && root->GetGameObject().ActiveSelf()) {
        engine::ui::UiTweens::FadeTo(*root, 0.0f, ImageFadeSeconds);
        co_await engine::Delay(ImageGoOnMilliseconds);
        root->GetGameObject().SetActive(false);
    }
    GoNext();
}

void DialogueState_RunAction::GlobalEffect(const std::string& argument) {
    PopupUI_Dialogue& popup = Popup();
    if (argument == DialogueTable::GlobalEffect_Clear) {
        engine::RunOwned(Alive(), [this] { return GlobalEffectClear(); }).Forget();
        return;
    }
    const std::optional<int> effect = Integer(argument);
    if (!effect) {
        engine::Log::Warning("Effectid轉換錯誤");
        GoNext();
        return;
    }
    const int count = static_cast<int>(popup.GlobalEffectList.size());
    // Effect ids count from 1, the list from 0. With 3 effects, id 2 activates entry 1 and
    // deactivates entries 0 and 2, while 0 or 4 changes nothing; either way the row is done.
    if (*effect - 1 < count && *effect >= 1 && popup.GlobalEffectRoot) {
        popup.GlobalEffectRoot->GetGameObject().SetActive(true);
        // A root faded out by an earlier clear is seen again.
        engine::Tweens::Kill(popup.GlobalEffectRoot.Get());
        popup.GlobalEffectRoot->SetAlpha(1.0f);
        for (int i = 0; i < count; ++i) {
            if (engine::GameObject* object = popup.GlobalEffectList[static_cast<size_t>(i)].Get())
                object->SetActive(i == *effect - 1);
        }
    }
    GoNext();
}

void DialogueState_RunAction::AllCharacterHide() {
    PopupUI_Dialogue& popup = Popup();
    bool first = true;
    for (const char* slot : {"L", "R", "M"}) {
        ElementDialogueCharacter* portrait = popup.Portrait(slot);
        if (portrait == nullptr || !portrait->IsShow())
            continue;
        // Only the first visible portrait carries the step onward, so the row advances once
        // however many leave. With L and M on screen, L gets the callback and M an empty one.
        portrait->HideAction(first ? Guard([this] { GoNext(); }) : Action());
        first = false;
    }
    // Still true when no portrait was visible; no callback is pending then, so the step is made
    // here.
    if (first)
        GoNext();
}

// ---- RunDialogue

void DialogueState_RunDialogue::StateStart() {
    // Remembered so that a tap made in the frame this row starts, such as the one that ended the
    // row before, does not also act on this row.
    startFrame_ = engine::Time::FrameCount();
    // Counts the pages within the row, unlike the popup's NowIndex, which selects the row.
    NowIndex = 0;
    ShowPage();
}

void DialogueState_RunDialogue::ShowPage() {
    // Taps stay without effect until the first callback of ShowLine sets this; the second callback
    // ends the row without waiting for a tap.
    CanDoNext = false;
    const std::vector<std::string> pages = DialogueLocalTextNowArray();
    // A row without any text still shows one empty page.
    const std::string text =
        NowIndex < static_cast<int>(pages.size()) ? pages[static_cast<size_t>(NowIndex)] : "";
    ShowLine(
        text, [this] { CanDoNext = true; }, [this] { EndRow(); });
}

void DialogueState_RunDialogue::StateUpdate() {
    if (!CanDoNext || engine::Time::FrameCount() == startFrame_ || !Popup().TapOfItsOwn())
        return;
    const int pages = static_cast<int>(DialogueLocalTextNowArray().size());
    // With 3 pages, taps move from 0 to 1 to 2, and the tap on page 2 ends the row. With no pages
    // the test is 0 >= -1, so the first accepted tap ends it.
    if (NowIndex >= pages - 1) {
        EndRow();
        return;
    }
    Popup().HideBoxes();
    ++NowIndex;
    ShowPage();
}

void DialogueState_RunDialogue::EndRow() {
    Popup().HideBoxes();
    GoNext();
}

// ---- RunSelection

std::string DialogueState_RunSelection::OptionLabel(const DialogueData& option) const {
    // The option row's line of the dialogue table when it has one in the language (or in English),
    // else its label as written.
    const std::string key = Popup().DialogueID + "_" + std::to_string(option.Index);
    // The key joins the dialogue id and the option row's index: row 4 of "M0_2_1" is looked up as
    // "M0_2_1_4".
    if (std::optional<std::string> text =
            StringTables::Find(StringTables::SelectedIndex(), "LocalDialogue", key))
        return *text;
    if (std::optional<std::string> text =
            StringTables::Find(StringTables::FallbackIndex, "LocalDialogue", key))
        return *text;
    return option.Dialogue;
}

void DialogueState_RunSelection::StateStart() {
    // Both callbacks lead to the choices, so the player gets the options whichever way the line
    // ends.
    ShowLine(
        DialogueLocalTextNow(), [this] { ShowChoices(); }, [this] { ShowChoices(); });
}

void DialogueState_RunSelection::ShowChoices() {
    PopupUI_Dialogue& popup = Popup();
    const DialogueData& row = DialogueDataNow();
    const std::vector<DialogueData>& rows = popup.Rows();
    // Links beyond MaxChoices get no button.
    for (int k = 0; k < static_cast<int>(row.Nextindex.size()) && k < MaxChoices; ++k) {
        DialogueChooseData& choice = popup.DialogueChooseDatas[static_cast<size_t>(k)];
        const int target = row.Nextindex[static_cast<size_t>(k)];
        // A link outside the rows still gets its button, with an empty label; clicking it ends the
        // dialogue in Choose.
        const bool known = target >= 0 && target < static_cast<int>(rows.size());
        if (choice.ButtonChoose)
            choice.ButtonChoose->GetGameObject().SetActive(true);
        if (choice.TextChoose)
            choice.TextChoose->SetText(known ? OptionLabel(rows[static_cast<size_t>(target)])
                                             : std::string());
        // The click carries the position in Nextindex, not the target row; Choose looks the target
        // up again.
        choice.ChooseCallBack = Guard([this, k] { Choose(k); });
    }
}

void DialogueState_RunSelection::Choose(int option) {
    PopupUI_Dialogue& popup = Popup();
    popup.HideBoxes();
    popup.HideChoices();
    const DialogueData& row = DialogueDataNow();
    const std::vector<DialogueData>& rows = popup.Rows();
    // An option takes two hops: the selection row links to the option row, and that row's first
    // link is where the dialogue continues. With links {5, 8}, option 1 picks row 8; if row 8
    // links to 9, NowIndex becomes 9.
    const int target = row.Nextindex[static_cast<size_t>(option)];
    // The range tests come before the row is read; an option row without a link of its own counts
    // as a dead end too.
    if (target < 0 || target >= static_cast<int>(rows.size()) ||
        rows[static_cast<size_t>(target)].Nextindex.empty()) {
        engine::Log::Error("Dialogue " + popup.DialogueID + " option " + std::to_string(option) +
                           " leads nowhere; the dialogue ends");
        popup.Hide();
        return;
    }
    // Goes straight to SetData instead of GoNext, so the option row is never run as a step;
    // SetData checks the new index.
    popup.NowIndex = rows[static_cast<size_t>(target)].Nextindex.front();
    popup.SetState(eDialogueState::SetData);
}
