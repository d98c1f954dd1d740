/*
 * Runs one preview row: a song's picture and a toggle that starts or stops its preview. SetData
 * supplies the song, the toggle group and the callback; each toggle change then updates isPlay_,
 * fades the icons and reports to the callback.
 */
#include "shop/cards/ElementIAP_SongAudition.h"

#include <utility>

#include "core/assets/AtlasStation.h"
#include "engine/tasks/RunOwned.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UiTweens.h"
#include "songs/SongData.h"
#include "songs/SongLib.h"

namespace {

void Fade(engine::ui::Image* image, float alpha) {
    if (image == nullptr)
        return;
    // Ends a fade still running on this image, so that quick taps do not leave two tweens pulling
    // its alpha apart.
    engine::Tweens::Kill(image);
    engine::ui::UiTweens::FadeTo(*image, alpha, ElementIAP_SongAudition::FadeTime);
}

}  // namespace

void ElementIAP_SongAudition::Start() {
    // Connects just once, however often it is called. The handler reads OnToggleChange when it
    // fires, so a later SetData can swap the callback without connecting again.
    if (ToggleThis && !toggled_.Connected())
        toggled_ =
            ToggleThis->OnValueChanged().Connect([this](bool isOn) { OnToggleThisChange(isOn); }, Lifetime());
}

void ElementIAP_SongAudition::SetData(int songID, engine::ui::ToggleGroup* toggleGroup,
                                      std::function<void(int, bool)> onToggleChange) {
    songID_ = songID;
    if (ToggleThis)
        ToggleThis->SetGroup(toggleGroup);
    OnToggleChange = std::move(onToggleChange);
    Start();
    engine::RunOwned(Lifetime(), [this] { return LoadPicture(); }).Forget();
}

engine::Task<void> ElementIAP_SongAudition::LoadPicture() {
    const SongLib::SongPtr song = SongLib::Find(songID_);
    engine::Task<SpritePtr> loaded = AtlasStation::GetAlbumAtlas(song ? song->Pictureid() : songID_);
    SpritePtr sprite = co_await std::move(loaded);
    if (ImageSong && sprite) {
        ImageSong->SetSprite(sprite);
        ImageSong->SetColor(engine::Color::White());
    }
}

void ElementIAP_SongAudition::OnToggleThisChange(bool isOn) {
    // Stored before the callback runs, so code called from there finds the new state.
    isPlay_ = isOn;
    TweenOnOff(isOn);
    if (OnToggleChange)
        OnToggleChange(songID_, isOn);
}

void ElementIAP_SongAudition::TweenOnOff(bool isOn) {
    Fade(ImagePlay.Get(), isOn ? 0.0f : 1.0f);
    Fade(ImagePause.Get(), isOn ? 1.0f : 0.0f);
    Fade(ImageLightOn.Get(), isOn ? 1.0f : 0.0f);
}

void ElementIAP_SongAudition::ForceOff() {
    // Goes through the toggle instead of clearing isPlay_, which along with the icons is updated
    // in OnToggleThisChange.
    if (ToggleThis && ToggleThis->IsOn())
        ToggleThis->SetIsOn(false);
}
