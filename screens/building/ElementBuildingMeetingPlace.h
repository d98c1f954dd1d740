#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/base/Event.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjRef.h"
#include "engine/tasks/Task.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "screens/building/BuildingRef.h"

class CDSystem;

// One festival of the meeting place's list, a pooled row: its picture and name, the lock cover with
// the building level it needs, and the marker of the festival running on the island with the time it
// has left, kept by the island's festival countdown while the row listens to it. A tap on an open
// festival runs the row's action.
class ElementBuildingMeetingPlace : public engine::Behaviour {
public:
    static constexpr const char* TemplateName = "ElementBuildingMeetingPlace";

    engine::ObjRef<engine::ui::Button> ButtonFestival;
    engine::ObjRef<engine::ui::Image> ImageFestival;
    engine::ObjRef<engine::GameObject> RectBuffGroup;
    engine::ObjRef<engine::ui::Text> TextNowFestTimer;
    engine::ObjRef<engine::ui::Text> TextFestivalName;
    engine::ObjRef<engine::GameObject> ObjectBlock;
    engine::ObjRef<engine::ui::Text> TextCondition;

    int FestivalID = 0;
    std::function<void(int festivalID)> onClick;

    // Fills the row for the festival of the building's island; the picture follows once loaded.
    void SetData(int festivalID, const BuildingRef& building);
    bool Unlocked() const { return unlocked_; }
    // The running-festival marker: shown only while this row's festival runs on the island.
    void CheckNowFest();
    void OnCDTimeChange(CDSystem& cd);
    void OnCDFinish(CDSystem& cd);
    // Starts and ends the listening to the island's festival countdown.
    void Listen(int mapID);
    void StopListening();
    void ClickFestival();
    // The timer text of a festival with that many seconds left, in the current language.
    static std::string TimerText(int remainSecond);

    static void RegisterTemplate();

protected:
    void Awake() override;

private:
    engine::Task<void> LoadPicture(int festivalID, int generation);

    int mapID_ = 0;
    bool unlocked_ = false;
    int generation_ = 0;
    std::vector<engine::ScopedConnection> countdown_;
    engine::ScopedConnection click_;
};
