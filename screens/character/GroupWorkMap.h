#pragma once

#include <functional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjRef.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "player/work/MissionProgressLocalData.h"
#include "screens/character/MiniMapLayout.h"
#include "widgets/cells/ElementTime.h"

// The work's strip map: the start point, a marker per search point (the last is the end point), the
// lines between them, the character's head walking along the path and the timer of the time still
// needed with the time a song just took off. A work without search points runs one stretch from the
// start to the end. Markers and lines beyond the template's pool are left out.
class GroupWorkMap : public engine::Behaviour {
public:
    static constexpr int PoolSize = MiniMapPosSetting::MaxPointCount + 1;
    static constexpr engine::Color Passed{1.0f, 0.86f, 0.30f, 1.0f};
    static constexpr engine::Color Next{0.40f, 0.85f, 1.0f, 1.0f};
    static constexpr engine::Color Ahead{0.45f, 0.48f, 0.56f, 1.0f};

    engine::ObjRef<engine::RectTransform> MarkerLayer;
    std::vector<engine::ObjRef<engine::ui::Image>> MapPointPool;
    std::vector<engine::ObjRef<engine::ui::Image>> MapLineList;
    engine::ObjRef<engine::RectTransform> MapCharacterObj;
    engine::ObjRef<engine::ui::Image> ImageMapCharacter;
    engine::ObjRef<::ElementTime> elementTime;
    engine::ObjRef<engine::ui::Text> TextTimerAdd;
    engine::Vector2 MapSize = MiniMapLayout::DefaultSize;

    const MissionProgressLocalData& Data() const { return data_; }
    const MiniMapLayout::Path& Path() const { return path_; }
    int ClearPointPos() const { return clearPointPos_; }
    int PointCount() const;
    // The head's share of the path now shown, and whether it is walking.
    float ShownRate() const { return shownRate_; }
    bool Walking() const { return walking_; }

    static GroupWorkMap& Build(engine::GameObject& parent, const char* name, engine::Vector2 position);

    void Init();
    // Draws the work: path, markers, lines, the head at the rate before the song and the time needed.
    void SetData(const MissionProgressLocalData& data);
    // The timer after a song: the time taken off, then the time now needed.
    void MissionUIProgressAction();
    // Walks the head from the rate before the song to the rate after it; `done` runs at the end.
    void ShowAction(std::function<void()> done);
    // The position of a share of the path.
    engine::Vector2 PositionAt(float rate) const;

protected:
    void Update() override;

private:
    void Redraw();
    void PlaceHead(float rate);

    MissionProgressLocalData data_;
    MiniMapLayout::Path path_;
    int clearPointPos_ = 0;
    float shownRate_ = 0.0f;
    bool walking_ = false;
    float walkFrom_ = 0.0f;
    float walkTo_ = 0.0f;
    float walkSeconds_ = 0.0f;
    float walked_ = 0.0f;
    std::function<void()> walkDone_;
};
