#pragma once

#include <memory>

#include "engine/base/Lifetime.h"
#include "engine/base/Vector3.h"
#include "engine/core/ObjRef.h"
#include "engine/render/Sprite.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "rhythm/GameNoteData.h"
#include "rhythm/ShowNotePictures.h"
#include "rhythm/Vector3Int.h"

// One picture slot of the lyric show-note display (a story picture; the character slot derives):
// set up by a row, shown from the row's time for its length, then faded out and parked.
class ShowNoteGroup {
public:
    enum class Status { Normal = 0, Death = 1, Ready = 2 };
    static constexpr float FadeTime = 0.5f;

    Status MyStatus = Status::Death;
    bool isRoleObj = false;
    engine::Vector3 OutPos{0.0f, 0.0f, -1000.0f};
    engine::ObjRef<engine::ui::CanvasGroup> ImageObj;
    engine::ObjRef<engine::ui::Image> ShowImage;
    float ShowTime = 0.0f;
    float ShowLength = 0.0f;
    float OutTime = 0.0f;
    int PreloadRoleId = -1;
    std::shared_ptr<const engine::Sprite> PreloadSprite;
    Vector3Int SPValue{};

    ShowNoteGroup() = default;
    explicit ShowNoteGroup(engine::ui::Image& picture);
    virtual ~ShowNoteGroup() = default;

    virtual void ShowSet(const GameNoteData& N);
    virtual void ShowBaseSet(const GameNoteData& N);
    virtual void DataUpdate(float NowTime);
    virtual void PreloadImage(int ImageId);
    virtual void LoadImage(int ImageId);
    virtual void Out();
    virtual void Close();

    // Whether the picture is on show (its object active).
    bool Shown() const;
    // The chart's pictures looked up ahead; a picture found there needs no lookup.
    void SetPictures(const ShowNotePictures* pictures) { pictures_ = pictures; }

protected:
    // Shows the opacity group at full opacity (a slot that faded out before is never left invisible).
    void ShowPicture();
    void SetPictureSize(float size);
    // Loads a picture; `apply` sets it as well as caching it.
    void RequestPicture(int ImageId, bool apply);

    const ShowNotePictures* pictures_ = nullptr;
    unsigned request_ = 0;
    // Ends with the slot, so a picture that arrives later finds it gone.
    engine::Lifetime lifetime_;
};
