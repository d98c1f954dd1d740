#pragma once

#include <memory>
#include <string>
#include <vector>

#include "data/tables/tasks/SearchPointData.h"
#include "engine/base/Vector2.h"
#include "engine/core/Behaviour.h"
#include "engine/core/ObjRef.h"
#include "engine/core/RectTransform.h"
#include "engine/render/Sprite.h"
#include "engine/tasks/Task.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "widgets/frames/ElementItemFrame5.h"

// One search point of a hunting area in its information popup: once the player has unlocked the
// point, its picture, name, sub-type, requirements (brown) and reward frames; before, a placeholder,
// "? ? ?" and the requirements in red. Each set-up gives the previous reward frames back first.
class ElementMissionAreaInfo : public engine::Behaviour {
public:
    static constexpr const char* TemplateName = "ElementMissionAreaInfo";

    engine::ObjRef<engine::ui::Image> ImageIcon;
    std::shared_ptr<const engine::Sprite> SpriteUnknow;
    engine::ObjRef<engine::ui::Text> TextName;
    engine::ObjRef<engine::ui::Text> TextConidtion;
    engine::ObjRef<engine::ui::Image> ImageType;
    engine::ObjRef<engine::RectTransform> RewardGroup;
    std::vector<engine::ObjRef<ElementItemFrame5>> ElementItemFrame5s;
    engine::Vector2 IconsizeDelta{120.0f, 120.0f};

    int SearchPointID() const { return searchPointID_; }
    const SearchPointData& Data() const { return searchPointData_; }
    // The set-up (and its frames) has finished.
    bool Ready() const { return ready_; }

    void SetData(int searchPointID);
    void RecoverElement();

    static void RegisterTemplate();

private:
    engine::Task<void> Refresh();
    void PlaceRequirements(float x);

    int searchPointID_ = 0;
    SearchPointData searchPointData_;
    unsigned refresh_ = 0;
    bool ready_ = false;
};
