#pragma once

#include <string>
#include <string_view>

#include "core/settings/PreferenceKeys.h"

namespace engine {
class Preferences;
}

// The owner of the preference keys that hold whole documents and of a few flags, over the device
// preference store (written at once on every set; nothing cached here). The full key table is in
// PreferenceKeys.h.
class PreferenceSystem {
public:
    // The device store by default; tests may hand in their own (null restores the device store).
    static engine::Preferences& Store();
    static void SetStore(engine::Preferences* store);

    // Documents: "" when absent; stored unchanged.
    static std::string SaveFile();
    static void SetSaveFile(std::string_view text);
    static std::string SaveLocalGameFile();
    static void SetSaveLocalGameFile(std::string_view text);
    static std::string SongLibRecordFile();
    static void SetSongLibRecordFile(std::string_view text);
    static std::string RemoteConfigFile();
    static void SetRemoteConfigFile(std::string_view text);

    static void DeleteSaveFile();
    static void DeleteLocalSaveFile();
    static void DeleteSongLibRecord();
    static void DeleteRemoteConfig();
    // Phones: clears the whole store. Elsewhere: deletes the four document keys only. Then logs.
    static void DeleteAll();

    // On when the stored int is 1 (default 1).
    static bool TouchEffects();
    static void SetTouchEffects(bool on);
    static bool WhiteStoneCanUseGem();
    static void SetWhiteStoneCanUseGem(bool on);
    // On when the stored int is not 0 (default 0).
    static bool PlayTutorialGame();
    static void SetPlayTutorialGame(bool on);
    static int GamePlayTimes();
    static void SetGamePlayTimes(int times);

    // Generic flags.
    static bool GetBool_DefaultFalse(std::string_view key);
    static bool GetBool_DefaultTrue(std::string_view key);
    static void SetBool(std::string_view key, bool on);

    // Play settings of the rhythm game and the song screens. The speed levels wrap: above 7 is
    // stored as 1, below 1 as 7.
    static float FallSpeedLv();
    static void SetFallSpeedLv(float level);
    static float WordSpeedLv();
    static void SetWordSpeedLv(float level);
    static int LastSongID();
    static void SetLastSongID(int songId);
    static int LastDifficulty();
    static void SetLastDifficulty(int difficulty);
    static int LastCharID();
    static void SetLastCharID(int charID);
    static int SEClip1();
    static void SetSEClip1(int clipId);
    // The DSP buffer size as screens show it (256 when not chosen).
    static int DspBufferShown();

    // The default prop of an island (0 none). Choosing the current default again clears it.
    static int DefPropsID(int islandId);
    static void SetDefPropsID(int islandId, int propId);
    static void ChooseDefPropsID(int islandId, int propId);

    // Judgement windows of the chart test scene, index 0..3.
    static float AccuracyValue(int index);
    static void SetAccuracyValue(int index, float seconds);
    static float FallAccuracyValue(int index);
    static void SetFallAccuracyValue(int index, float seconds);

    static constexpr const char* DeleteAllLog = "刪除本地紀錄";

private:
    static float WrapSpeedLv(float level);
};
