#pragma once

#include <functional>
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/ObjRef.h"
#include "engine/tasks/Task.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/station/eUIStatus.h"

class SongData;

// The song information panel of the song selection: album, name, artist and lyrics of the selected
// song. It opens over the hidden carousel and closes with its back button or the back key.
class GroupSongInfo : public engine::Behaviour {
public:
    eUIStatus Status = eUIStatus::Hide;
    engine::ObjRef<engine::ui::Image> ImageAlbum;
    engine::ObjRef<engine::ui::Text> TextSongName;
    engine::ObjRef<engine::ui::Text> TextArtistName;
    engine::ObjRef<engine::ui::Text> TextLyrics;
    engine::ObjRef<engine::GameObject> LyricsBox;
    engine::ObjRef<engine::ui::Button> ButtonBack;
    std::function<void()> CloseCallback;
    std::shared_ptr<SongData> songData;

    void Show(std::function<void()> callback);
    void Hide();
    void ClickBack();

protected:
    void Awake() override;
    void Update() override;

private:
    engine::Task<void> SongInfoSet();
    engine::Task<void> ShowSequence();
    engine::Task<void> HideSequence();
};
