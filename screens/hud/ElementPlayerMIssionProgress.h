#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "data/save/model/PlayerMissionRewardData.h"
#include "data/tables/missions/AchievementData.h"
#include "engine/base/Event.h"
#include "engine/core/Behaviour.h"
#include "engine/core/ObjRef.h"
#include "engine/render/Sprite.h"
#include "engine/tasks/Task.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

class ElementMissionAward2;

// One player mission of the missions screen: its description, progress bar, reward and state, with
// the claim button of a finished mission. A mission with a prerequisite stays hidden until that one's
// reward has been claimed.
class ElementPlayerMIssionProgress : public engine::Behaviour {
public:
    static constexpr const char* TemplateName = "ElementPlayerMIssionProgress";

    engine::ObjRef<ElementMissionAward2> ElementMissionAward2;
    engine::ObjRef<engine::ui::Text> TextTitle;
    engine::ObjRef<engine::ui::Text> TextContent;
    engine::ObjRef<engine::ui::Slider> SliderProgress;
    engine::ObjRef<engine::ui::Text> TextProgress;
    engine::ObjRef<engine::ui::Text> TextFinishTime;
    engine::ObjRef<engine::ui::Button> ButtonGet;
    engine::ObjRef<engine::ui::Image> ImageGet;
    std::array<std::shared_ptr<const engine::Sprite>, 3> SpritesGet;
    engine::ObjRef<engine::ui::Text> TextRewardState;
    std::string AchievementID;
    AchievementData achievementData;
    std::string AchievementTypeContent;
    PlayerMissionRewardData playerMissionRewardData;

    void SetData(const std::string& achievementID);
    void ClickGet();
    engine::Task<void> DoGetReward(std::string achievementID, bool isRepeatApi);
    engine::Task<void> DoGetReward_Singer(std::string achievementID, int progress, bool isRepeatApi);
    void OnPlayerMissionProgressUpdate(int conditionID, const std::string& conditionSubID);
    void OnPlayerMissionRewardStateChange(const std::string& achievementID);
    void OnPlayerMissionRewardStateChange_Prerequisites(const std::string& achievementID);
    void DoGetReward_End() { OnPlayerMissionRewardStateChange(AchievementID); }
    void DoGetReward_Singer_End() { OnPlayerMissionRewardStateChange(AchievementID); }

    // The reward record of a mission through the achievement slot (the save's before the game-API
    // choice); made in state 0 when missing.
    static PlayerMissionRewardData RewardData(const std::string& achievementID);
    // The mission's name in the chosen language ("AchName_<id>" of the achievement texts).
    static std::string MissionName(const std::string& achievementID);
    // The progress counter of a condition.
    static int Progress(int conditionID, const std::string& conditionSubID);

protected:
    void Awake() override;

private:
    void SetTexts();
    // A claim sent and not answered yet: further taps send nothing.
    bool claiming_ = false;
    std::vector<engine::ScopedConnection> connections_;
    engine::ScopedConnection click_;
    engine::ScopedConnection language_;
};
