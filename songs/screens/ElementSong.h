#pragma once

#include <memory>

#include "engine/base/Color.h"
#include "engine/core/Behaviour.h"
#include "engine/core/ObjRef.h"
#include "engine/tasks/Task.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class SongData;
class ElementSongContext;

// One cell of the song carousel: album, name, chart level with its coloured badge, play mark and lock.
// Its pose along the strip (scale, sideways arc, fade) follows its position in the viewport.
class ElementSong : public engine::Behaviour {
public:
    static constexpr engine::Color LockedTint{0.5f, 0.5f, 0.5f, 1.0f};
    static constexpr float Width = 600.0f;
    static constexpr float Height = 130.0f;

    engine::ObjRef<engine::ui::Button> ButtonThis;
    engine::ObjRef<engine::ui::Image> ImageBack;
    engine::ObjRef<engine::ui::Text> TextSongName;
    engine::ObjRef<engine::ui::Text> TextDiffcultyNumber;
    engine::ObjRef<engine::ui::Text> TextPlus;
    engine::ObjRef<engine::ui::Image> ImageAPMark;
    engine::ObjRef<engine::ui::Image> ImageAlbum;
    engine::ObjRef<engine::ui::Image> ImageDifficultyBack;
    engine::ObjRef<engine::GameObject> ImageLock;
    engine::ObjRef<engine::ui::CanvasGroup> Group;

    std::shared_ptr<SongData> songData;
    int Index = -1;
    float currentPosition = 0.5f;
    ElementSongContext* Context = nullptr;

    // Builds a cell under the container.
    static ElementSong& Build(engine::GameObject& container);

    void UpdateContent(std::shared_ptr<SongData> song, int index);
    void UpdatePosition(float position);
    void ClickSong();

protected:
    void Awake() override;

private:
    engine::Task<void> SetElement(bool isSelected);
    int drawGeneration_ = 0;
};
