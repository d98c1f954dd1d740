#pragma once

#include <array>
#include <string>

// Every key of the device preference store, with its default. A flag is an int: 1 on, 0 off.
namespace PreferenceKeys {

// Whole documents (strings, "" when absent).
inline constexpr const char* SaveFile = "SaveFile";
inline constexpr const char* LocalSaveFile = "LocalSaveFile";
inline constexpr const char* SongLibRecord = "SongLibRecord";
inline constexpr const char* RemoteConfig = "RemoteConfig";

// Flags and counters.
inline constexpr const char* TouchEffects = "TouchEffects";                // flag, 1
inline constexpr const char* PlayTutorialGame = "PlayTutorialGame";        // flag, 0
inline constexpr const char* GamePlayTimes = "GamePlayTimes";              // int, 0
inline constexpr const char* WhiteStoneCanUseGem = "WhiteStoneCanUseGem";  // flag, 1

// Language: 0 Traditional Chinese, 1 Simplified Chinese, 2 English, 3 Japanese; -1 not chosen.
inline constexpr const char* Language = "Language";

// Sound and play settings.
inline constexpr const char* BGMVolume = "BGMVolume";            // float 0..1, 0.4 (songs and previews)
inline constexpr const char* BGMVolumeB = "BGMVolumeB";          // float 0..1, 0.4 (menu music)
inline constexpr const char* SEVolume = "SEVolume";              // float 0..1, 0.4
inline constexpr const char* DspBuffer = "DspBuffer";            // int, -1 not chosen
inline constexpr const char* UseTipBall = "UseTipBall";          // flag, 1
inline constexpr const char* BgDelay = "BgDelay";                // float -1..1, 0
inline constexpr const char* HitSEVolume = "HitSEVolume";        // float 0..1, 0.4
inline constexpr const char* FallSpeedLv = "FallSpeedLv";        // float 1..7, 3
inline constexpr const char* WordSpeedLv = "WordSpeedLv";        // float 1..7, 3
inline constexpr const char* LastSongID = "LastSongID";          // int, 6
inline constexpr const char* LastDifficulty = "LastDifficulty";  // int, 2
inline constexpr const char* LastCharID = "LastCharID";  // int, 0 (the character songs are played for)
inline constexpr const char* SEClip1 = "SEClip1";        // int, 0

// Keys built from a prefix and a number.
inline constexpr const char* DefPropsIDPrefix = "DefPropsID";                // + island id, int 0
inline constexpr const char* AccuracyValuePrefix = "AccuracyValue";          // + 0..3, float
inline constexpr const char* FallAccuracyValuePrefix = "FallAccuracyValue";  // + 0..3, float

inline constexpr int NotChosen = -1;
inline constexpr float DefaultVolume = 0.4f;
inline constexpr int DefaultDspBufferShown = 256;
inline constexpr float DefaultSpeedLv = 3.0f;
inline constexpr int DefaultLastSongID = 6;
inline constexpr int DefaultLastDifficulty = 2;
inline constexpr std::array<float, 4> DefaultAccuracyValues{0.06f, 0.1f, 0.15f, 0.2f};
inline constexpr std::array<float, 4> DefaultFallAccuracyValues{0.04f, 0.06f, 0.1f, 0.15f};

// The four document keys, the ones a desktop DeleteAll removes.
inline constexpr std::array<const char*, 4> DocumentKeys{SaveFile, LocalSaveFile, SongLibRecord,
                                                         RemoteConfig};

inline std::string DefPropsID(int islandId) {
    return DefPropsIDPrefix + std::to_string(islandId);
}
inline std::string AccuracyValue(int index) {
    return AccuracyValuePrefix + std::to_string(index);
}
inline std::string FallAccuracyValue(int index) {
    return FallAccuracyValuePrefix + std::to_string(index);
}

}  // namespace PreferenceKeys
