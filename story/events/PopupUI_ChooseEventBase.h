#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/base/IStateContext.h"
#include "core/base/IStateObject.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjRef.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "story/StoryPopupBase.h"
#include "story/events/ChooseEventRequireData.h"
#include "story/events/ElementChooseEventRequire.h"
#include "widgets/frames/ElementItemFrame1.h"

struct OptionEventData;

// What the two option-event popups share: the content text, the two option rows of the offered pair,
// the close button, the outcome text and the award panel; the opening and closing; the result
// callback, run exactly once per closing with (chosen, event id, the chosen option). The popups apply
// nothing: the caller applies the choice through the dialogue manager. Every close presents the
// unlocks waiting on the event and then the island's level-up check.
class PopupUI_ChooseEventBase : public StoryPopupBase, public IStateObject {
public:
    using ResultCallBack = std::function<void(bool isChoose, const std::string& dialogueID,
                                              const ::ChooseEventRequireData& record)>;

    static constexpr float PanelFadeSeconds = 0.25f;
    static constexpr float OutcomeTypeSeconds = 1.0f;

    engine::ObjRef<engine::ui::CanvasGroup> CanvasGroupChooseGroup;
    engine::ObjRef<engine::ui::Text> TextChooseDialogue;
    engine::ObjRef<engine::GameObject> ChooseBack;
    engine::ObjRef<engine::ui::Text> TextChooseDialogueEnd;
    std::vector<engine::ObjRef<ElementChooseEventRequire>> ElementChooseEventRequires;
    engine::ObjRef<engine::ui::Button> ButtonX;
    engine::ObjRef<engine::ui::CanvasGroup> CanvasGroupAwardGroup;
    engine::ObjRef<engine::ui::Text> TextAward;
    engine::ObjRef<::ElementItemFrame1> ElementItemFrame1;
    engine::ObjRef<engine::ui::Text> TextItemCount;
    std::string DialogueID;
    int MapID = 0;
    int CharID = 0;
    ResultCallBack HideCallBack;
    bool IsChoose = false;
    bool isBigMap = false;
    ::ChooseEventRequireData ChooseEventRequireData;

    void Show(const std::string& dialogueID, int mapID, int charID, bool isBigMapEvent,
              ResultCallBack callback);
    using PopupUIBase::Show;
    void Hide() override;
    void ClickX();
    // The back key does nothing here.
    void EscapeDo() override {}

    // The row of DialogueID (null when it is not in the table).
    const OptionEventData* OptionEventDataNow() const;
    // Fills rows 0 and 1 with the offered pair and binds their clicks; each row shows only with an
    // option.
    void FillOptions(bool characterPopup, std::function<void(const ::ChooseEventRequireData&)> onChoose);
    void HideOptions();
    // The award of the chosen option, then the panel fades in; `shown` once it has.
    void ShowAwardPanel(const ::ChooseEventRequireData& record, std::function<void()> shown);

    // The day seed the pair is picked with (a test may fix it).
    static void SetSeedForTests(std::optional<int> seed);

protected:
    void Start() override;
    void Update() override;
    // Resets the widgets for a new event.
    virtual void SetDefault() = 0;
    // The first state after the opening.
    virtual void Enter() = 0;
    // Whether the popup waits on its choice (the close button acts then too).
    virtual bool InContent() const = 0;
    // Back to Idle.
    virtual void EnterIdle() = 0;

    IStateContext StateContext;

private:
    void Wire();
    void Closed() override;
    bool wired_ = false;
    engine::ScopedConnection clickX_;
};
