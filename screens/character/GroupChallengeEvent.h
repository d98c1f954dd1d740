#pragma once

#include <array>
#include <functional>
#include <vector>

#include "engine/base/Event.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjRef.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "missions/challenges/ChallengeOdds.h"
#include "player/work/MissionProgressLocalData.h"
#include "ui/station/eUIStatus.h"

// The challenge panel of the mission progress popup: one search point (the one now challenged, the
// next one or the special point) with its conditions after the character's effects, the character's
// values, the head on the gauge at the chance of success, the fast pass when success is certain and
// the warning when it is unlikely, and the outcome stamp. The entrance grows the panel in, the stamp
// zooms in and the head pops in once its picture arrives. It reads the work and changes nothing.
class GroupChallengeEvent : public engine::Behaviour {
public:
    static constexpr int TickCount = 4;
    // The entrance grows the panel from this scale over its fade-in.
    static constexpr float EntranceScale = 0.7f;
    static constexpr float EntranceSeconds = 0.5f;
    // The outcome stamp lands from this many times its size.
    static constexpr float StampSizeRate = 3.0f;
    static constexpr float StampSeconds = 0.3f;
    static constexpr float HeadPopSeconds = 0.3f;

    engine::ObjRef<engine::ui::CanvasGroup> Root;
    engine::ObjRef<engine::ui::Image> ImageTargetImage;
    engine::ObjRef<engine::ui::Text> TextTargetName;
    engine::ObjRef<engine::RectTransform> CharacterObj;
    engine::ObjRef<engine::ui::Image> ImageCharacter;
    engine::ObjRef<engine::GameObject> BlockA;
    engine::ObjRef<engine::GameObject> BlockB;
    engine::ObjRef<engine::ui::Text> TextCondTypeA;
    engine::ObjRef<engine::ui::Text> TextCondTypeB;
    std::array<engine::ObjRef<engine::ui::Text>, TickCount> TextCondA;
    std::array<engine::ObjRef<engine::ui::Text>, TickCount> TextCondB;
    engine::ObjRef<engine::ui::Text> TextCharacterAttributeA;
    engine::ObjRef<engine::ui::Text> TextCharacterAttributeB;
    engine::ObjRef<engine::GameObject> ObjectFastPass;
    engine::ObjRef<engine::GameObject> ObjectHardTip;
    engine::ObjRef<engine::ui::Button> buttonChallenge;
    engine::ObjRef<engine::ui::Button> buttonFastPass;
    engine::ObjRef<engine::ui::Button> buttonClose;
    engine::ObjRef<engine::ui::Image> ImageClear;
    engine::ObjRef<engine::ui::Image> ImageFailed;

    bool Completed = false;
    int CharID = -1;
    int PointID = 0;
    int AttributeValueAdjust = 0;
    float CondLengthMax = 200.0f;

    eUIStatus Status() const { return status_; }
    // What the panel shows now: the conditions, values and chance.
    const ChallengeOdds::Conditions& Shown() const { return shown_; }
    float Rate() const { return rate_; }

    static GroupChallengeEvent& Build(engine::GameObject& parent, const char* name, engine::Vector2 position);

    // The special point's challenge, when the work shows one.
    void SPPointDataSet(const MissionProgressLocalData& data);
    void NowPointDataSet(const MissionProgressLocalData& data);
    void NextPointDataSet(const MissionProgressLocalData& data);
    void Show(const MissionProgressLocalData& data, bool isNowPoint);
    void Show();
    void ShowAction(const MissionProgressLocalData& data, bool isNowPoint);
    void ShowAction();
    void HideAction();
    void Hide();
    // Stamps the outcome, then closes itself.
    void ShowFinishAction(bool isClear, bool isEndPoint, bool isFast);
    static void ButtonEnabled(engine::ui::Button* button, bool enabled);

    // The last-point raise of a mission: its attribute when above 10 at the point `index` being the
    // mission's last one, else 0.
    static int AdjustFor(const MissionProgressLocalData& data, int index);

protected:
    void Awake() override;

private:
    void PointDataSet(const MissionProgressLocalData& data, int index);
    void UISet();
    void ShowSet(const ChallengeOdds::Conditions& c);
    void SetCharacter(float rate);

    eUIStatus status_ = eUIStatus::Hide;
    ChallengeOdds::Conditions shown_;
    float rate_ = 0.0f;
    unsigned run_ = 0;
    std::vector<engine::ScopedConnection> clicks_;
};
