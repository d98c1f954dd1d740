#pragma once

#include <memory>

#include "engine/base/Vector3.h"
#include "engine/core/ObjRef.h"
#include "engine/render/Sprite.h"
#include "rhythm/GameNoteData.h"
#include "rhythm/Vector3Int.h"

class Tool_Tween;
namespace engine::ui {
class Image;
}

// One picture slot of the second show-note presenter (ShowNote_Obj): set up by a row, shown from
// its time for its length, faded out and parked. The play presents show notes with
// BRIMShowNote_Obj; this presenter is kept for charts' tools.
class ShowNote_Data {
public:
    enum class Status { Normal = 0, Death = 1, Ready = 2 };

    Status MyStatus = Status::Death;
    bool isRoleObj = false;
    engine::Vector3 OutPos{0.0f, 0.0f, -1000.0f};
    engine::ObjRef<Tool_Tween> ImageObj;
    engine::ObjRef<engine::ui::Image> ShowImage;
    float ShowTime = 0.0f;
    float ShowLength = 0.0f;
    float OutTime = 0.0f;
    int PreloadRoleId = -1;
    std::shared_ptr<const engine::Sprite> PreloadSprite;
    Vector3Int SPValue{};

    ShowNote_Data(Tool_Tween& image, bool role);

    // The square size of a story picture by its id.
    static float StorySizeOf(int pictureId);

    void ShowSet(const GameNoteData& N);
    void DataUpdate(float NowTime);
    void Out();
    void Close();
    void LoadImage(int ImageId);
    void PreloadImage(int ImageId);

private:
    void SetSize(float size);
};
