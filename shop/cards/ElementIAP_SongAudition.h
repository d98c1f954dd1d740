#pragma once

#include <functional>

#include "engine/base/Event.h"
#include "engine/core/Behaviour.h"
#include "engine/core/ObjRef.h"
#include "engine/tasks/Task.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"

// One preview row of a song card: the song's album picture with a play/pause switch. On, the pause
// symbol and the highlight fade in and the play symbol out (0.25 s each); the owning card is told.
class ElementIAP_SongAudition : public engine::Behaviour {
public:
    static constexpr float FadeTime = 0.25f;

    engine::ObjRef<engine::ui::Toggle> ToggleThis;
    engine::ObjRef<engine::ui::Image> ImageLightOn;
    engine::ObjRef<engine::ui::Image> ImageSong;
    engine::ObjRef<engine::ui::Image> ImagePlay;
    engine::ObjRef<engine::ui::Image> ImagePause;
    std::function<void(int, bool)> OnToggleChange;

    int SongID() const { return songID_; }
    bool IsPlay() const { return isPlay_; }

    void SetData(int songID, engine::ui::ToggleGroup* toggleGroup,
                 std::function<void(int, bool)> onToggleChange);
    void OnToggleThisChange(bool isOn);
    void TweenOnOff(bool isOn);
    // Switches the row off (it reports only when it was on).
    void ForceOff();

protected:
    void Start() override;

private:
    engine::Task<void> LoadPicture();

    int songID_ = 0;
    bool isPlay_ = false;
    engine::ScopedConnection toggled_;
};
