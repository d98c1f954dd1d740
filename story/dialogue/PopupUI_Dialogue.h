#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "core/base/IStateObject.h"
#include "data/tables/story/DialogueData.h"
#include "engine/base/Color.h"
#include "engine/base/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjRef.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "story/StoryPopupBase.h"
#include "story/dialogue/DialogueChooseData.h"
#include "story/dialogue/DialogueLastRunDialogue.h"
#include "story/dialogue/DialogueStateContext.h"
#include "story/dialogue/ElementDialogue.h"
#include "story/dialogue/ElementDialogueCharacter.h"

// Plays one dialogue script as a visual novel over whatever is open: a title banner, backgrounds, up
// to three portraits with their speech boxes, a narration box, a picture overlay, full-screen effects,
// story music and sounds, and up to four choices that branch the script. One state per row kind
// walks the rows. At the end it restores the music, presents the song and chart unlocks the dialogue
// earned, runs its follow-up (a tutorial, a chained dialogue or a notice), closes and reports the read
// to the story scheduler. A test or review run only closes at its end and reports nothing. A chained
// dialogue plays in the same popup; the first one's close callback waits for the chain's end.
//
// A tap (a release of the primary pointer anywhere) moves a line on unless another object took it as
// its click: a tap is taken by one thing only, and the one that ends the dialogue reaches nothing
// under it.
class PopupUI_Dialogue : public StoryPopupBase, public IStateObject {
public:
    static constexpr int ChainDelayMilliseconds = 150;
    static constexpr char DialogueSplitChar = '#';

    engine::ObjRef<engine::RectTransform> RectTransformRoot;
    engine::ObjRef<engine::RectTransform> RectTransformBg;
    engine::ObjRef<engine::ui::Image> ImageBg1;
    engine::ObjRef<engine::ui::Image> ImageBg2;
    engine::ObjRef<ElementDialogueCharacter> ElementDialogueCharacter_R;
    engine::ObjRef<ElementDialogueCharacter> ElementDialogueCharacter_L;
    engine::ObjRef<ElementDialogueCharacter> ElementDialogueCharacter_M;
    engine::ObjRef<ElementDialogue> ElementDialogueR;
    engine::ObjRef<ElementDialogue> ElementDialogueL;
    engine::ObjRef<ElementDialogue> ElementDialogueM;
    engine::ObjRef<engine::GameObject> NarrationGroup;
    engine::ObjRef<engine::ui::Text> TextNarration;
    std::array<DialogueChooseData, 4> DialogueChooseDatas;
    engine::ObjRef<engine::ui::Image> ImageShow;
    engine::ObjRef<engine::ui::CanvasGroup> GlobalEffectRoot;
    std::vector<engine::ObjRef<engine::GameObject>> GlobalEffectList;
    engine::ObjRef<engine::RectTransform> RectTransformStart;
    engine::ObjRef<engine::ui::Text> TextStart;
    DialogueLastRunDialogue LastRunDialogue;
    engine::ObjRef<engine::ui::Button> ButtonSkip;
    DialogueStateContext DialogueStateContext;
    std::string DialogueID;
    int NowIndex = 0;
    std::function<void()> HideCallBack;
    engine::Color NotBgColor{0.0f, 0.0f, 0.0f, 50.0f / 255.0f};
    engine::Color BgClearColor{1.0f, 1.0f, 1.0f, 0.0f};
    bool IsTest = false;
    bool IsReview = false;

    void Show(const std::string& dialogueID, bool isTest, bool isReview, std::function<void()> hideCallBack);
    using PopupUIBase::Show;
    // The close (0.15 s fade), then the close callback; a dialogue played for real reports its read.
    void Hide() override;
    // Invisible in place while the unlocks of the end are presented.
    void TempHide();
    void EscapeDo() override { ClickSkip(); }

    void SetupDefaultScreen();
    void SetState(eDialogueState next);
    eDialogueState State() const { return DialogueStateContext.GetState(); }

    void ClickSkip();
    void ClickChoose(int button);

    // The rows of the running dialogue (empty when the id is not in the table).
    const std::vector<DialogueData>& Rows() const;
    // The portrait and speech box of slot "R", "L" or "M"; null for any other.
    ElementDialogueCharacter* Portrait(const std::string& slot) const;
    ElementDialogue* Box(const std::string& slot) const;
    // Every speech box and the narration off.
    void HideBoxes();
    void HideChoices();
    // The end row's follow-up: closes now, and shows `chainedID` 150 ms later with the close callback
    // handed over to it.
    void CloseAndChain(std::string chainedID);
    // Counts a row passed on to its next one; false once more rows than the dialogue holds passed
    // without a frame between them (its next indices run in a circle).
    bool PassRow();

    // Whether the primary pointer (the mouse or the first finger) was released this frame in a tap no
    // object outside the dialogue took as its click.
    bool TapOfItsOwn() const;

    // Raised with the dialogue id when a run ends (before the close callback).
    engine::Event<const std::string&>& OnClosed() { return onClosed_; }

    static void RegisterTemplate();

protected:
    void Start() override;
    void Update() override;

private:
    void Wire();
    void Closed() override;

    const std::vector<DialogueData>* rows_ = nullptr;
    bool wired_ = false;
    bool reported_ = false;
    size_t rowsPassed_ = 0;
    std::vector<engine::ScopedConnection> clicks_;
    engine::Event<const std::string&> onClosed_;
};
