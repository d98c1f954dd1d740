// Writes the game's synthesised sounds into a content folder: the sound effects and the five hit
// sounds (WAV), the menu and story themes (Ogg Vorbis, looping), the full songs (Ogg Vorbis), the song
// previews (MP3) and the beat grid of each song (JSON).
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "tools/soundgen/AudioFileWriter.h"
#include "tools/soundgen/MusicComposer.h"
#include "tools/soundgen/SoundEffects.h"

namespace {

constexpr int kEffectRate = 22050;
constexpr int kMusicRate = 22050;
constexpr float kOggQuality = 0.0f;
constexpr int kPreviewKilobits = 48;

bool Report(const std::string& error) {
    if (error.empty())
        return true;
    std::fprintf(stderr, "soundgen: %s\n", error.c_str());
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: soundgen <content folder>\n");
        return 2;
    }
    const std::filesystem::path content = argv[1];
    const std::filesystem::path music = content / "Music";
    bool ok = true;

    for (const auto& sound : soundgen::SoundEffects::MakeAll(kEffectRate))
        ok &=
            Report(soundgen::AudioFileWriter::WriteWav(music / "Sound" / (sound.name + ".wav"), sound.synth));

    // The hit sounds, read by path "SE/SE00" ... "SE/SE04".
    for (const auto& sound : soundgen::SoundEffects::MakeHitSounds(kEffectRate))
        ok &=
            Report(soundgen::AudioFileWriter::WriteWav(content / "SE" / (sound.name + ".wav"), sound.synth));

    for (const auto& theme : soundgen::MusicComposer::Themes()) {
        const auto synth = soundgen::MusicComposer::Compose(theme, kMusicRate);
        ok &= Report(
            soundgen::AudioFileWriter::WriteOgg(music / "BGM" / (theme.name + ".ogg"), synth, kOggQuality));
    }

    for (const auto& song : soundgen::MusicComposer::Songs()) {
        const auto full = soundgen::MusicComposer::Compose(song, kMusicRate);
        ok &= Report(
            soundgen::AudioFileWriter::WriteOgg(music / "Song" / (song.name + ".ogg"), full, kOggQuality));
        char previewName[64];
        std::snprintf(previewName, sizeof previewName, "MusicPreview_%03d.mp3", song.songId);
        const auto preview = soundgen::MusicComposer::ComposePreview(song, kMusicRate);
        ok &= Report(soundgen::AudioFileWriter::WriteMp3(music / "SongPreview" / previewName, preview,
                                                         kPreviewKilobits));
    }

    // Written last: the build treats this file as the sign that generation finished.
    std::ofstream tempo(music / "SongTempo.json", std::ios::trunc);
    tempo << soundgen::MusicComposer::SongTempoJson();
    ok &= static_cast<bool>(tempo);
    return ok ? 0 : 1;
}
