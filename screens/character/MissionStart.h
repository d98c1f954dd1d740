#pragma once

#include <functional>
#include <memory>

#include "data/map/HuntAreaSetting.h"
#include "data/map/eCharacterAttributeType.h"
#include "data/save/model/MissionValueStateData.h"
#include "engine/tasks/Task.h"
#include "screens/character/IMissionMarker.h"

namespace engine::ui {
class Text;
}

// What the mission start popups share: the refusals before the assignment, the advantage attribute
// and its label, the information button, and the opening of the progress popup on the started mission.
class MissionStart {
public:
    // A full storage, then no free character of the island: the error sound and message; true when
    // the start is refused.
    static engine::Task<bool> Refused(int mapID);
    // The attribute of a mission's last search point when it is one of the four, else the area's.
    static eCharacterAttributeType AdvantageOf(const MissionValueStateData& record,
                                               const HuntAreaSetting& area);
    // The label of one of the four attributes; any other leaves the label as it was.
    static void AdvantageLabel(engine::ui::Text* label, eCharacterAttributeType type);
    // The progress popup on the character's started mission: the ordinary entrance for a hunt, the
    // start animation for a mission of song challenges.
    static void OpenProgress(int charID, bool gameTasksIn, std::function<void()> fastPassClear);
    // The information button of a start popup: the click sound, then the tutorial when the table has it.
    static void OpenTutorial(int tutorialID);
    // The start popup of the marker's kind, as a tap on an idle marker opens it.
    static void OpenStartPopup(std::shared_ptr<IMissionMarker> marker, std::function<void()> close);
};
