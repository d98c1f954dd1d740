/*
 * Typed getters and setters turn each setting into a read or write of a string, int or float under
 * its PreferenceKeys name. They reach storage through Store(), which picks the override or the
 * device store at every call, so a store swap takes effect with the next access. The getters
 * supply the default for an absent key. Speed levels are corrected on the way in, and accuracy
 * indexes are checked both ways.
 */
#include "core/settings/PreferenceSystem.h"

#include "engine/base/Log.h"
#include "engine/base/Platform.h"
#include "engine/storage/Preferences.h"

namespace {

// Not owned: whoever passes a store to SetStore must keep it alive until another store or null
// replaces it.
engine::Preferences* storeOverride = nullptr;

int Flag(bool on) {
    return on ? 1 : 0;
}

// Serves both accuracy tables, though it measures just DefaultAccuracyValues. The fall table must
// keep the same length, or an index could pass here and run past its end. With four entries, 3
// passes while -1 and 4 fail.
bool ValidAccuracyIndex(int index) {
    return index >= 0 && index < static_cast<int>(PreferenceKeys::DefaultAccuracyValues.size());
}

}  // namespace

engine::Preferences& PreferenceSystem::Store() {
    return storeOverride != nullptr ? *storeOverride : engine::Preferences::Device();
}

void PreferenceSystem::SetStore(engine::Preferences* store) {
    storeOverride = store;
}

std::string PreferenceSystem::SaveFile() {
    return Store().GetString(PreferenceKeys::SaveFile, "");
}
void PreferenceSystem::SetSaveFile(std::string_view text) {
    Store().SetString(PreferenceKeys::SaveFile, text);
}
std::string PreferenceSystem::SaveLocalGameFile() {
    return Store().GetString(PreferenceKeys::LocalSaveFile, "");
}
void PreferenceSystem::SetSaveLocalGameFile(std::string_view text) {
    Store().SetString(PreferenceKeys::LocalSaveFile, text);
}
std::string PreferenceSystem::SongLibRecordFile() {
    return Store().GetString(PreferenceKeys::SongLibRecord, "");
}
void PreferenceSystem::SetSongLibRecordFile(std::string_view text) {
    Store().SetString(PreferenceKeys::SongLibRecord, text);
}
std::string PreferenceSystem::RemoteConfigFile() {
    return Store().GetString(PreferenceKeys::RemoteConfig, "");
}
void PreferenceSystem::SetRemoteConfigFile(std::string_view text) {
    Store().SetString(PreferenceKeys::RemoteConfig, text);
}

void PreferenceSystem::DeleteSaveFile() {
    Store().DeleteKey(PreferenceKeys::SaveFile);
}
void PreferenceSystem::DeleteLocalSaveFile() {
    Store().DeleteKey(PreferenceKeys::LocalSaveFile);
}
void PreferenceSystem::DeleteSongLibRecord() {
    Store().DeleteKey(PreferenceKeys::SongLibRecord);
}
void PreferenceSystem::DeleteRemoteConfig() {
    Store().DeleteKey(PreferenceKeys::RemoteConfig);
}

void PreferenceSystem::DeleteAll() {
    // Clearing the whole store also drops volumes, language and play settings, which then read as
    // their defaults; the other branch leaves them in place.
    if (engine::Platform::IsMobile()) {
        Store().DeleteAll();
    } else {
        for (const char* key : PreferenceKeys::DocumentKeys)
            Store().DeleteKey(key);
    }
    engine::Log::Message(DeleteAllLog);
}

bool PreferenceSystem::TouchEffects() {
    return GetBool_DefaultTrue(PreferenceKeys::TouchEffects);
}
void PreferenceSystem::SetTouchEffects(bool on) {
    SetBool(PreferenceKeys::TouchEffects, on);
}
bool PreferenceSystem::WhiteStoneCanUseGem() {
    return GetBool_DefaultTrue(PreferenceKeys::WhiteStoneCanUseGem);
}
void PreferenceSystem::SetWhiteStoneCanUseGem(bool on) {
    SetBool(PreferenceKeys::WhiteStoneCanUseGem, on);
}
bool PreferenceSystem::PlayTutorialGame() {
    return GetBool_DefaultFalse(PreferenceKeys::PlayTutorialGame);
}
void PreferenceSystem::SetPlayTutorialGame(bool on) {
    SetBool(PreferenceKeys::PlayTutorialGame, on);
}
int PreferenceSystem::GamePlayTimes() {
    return Store().GetInt(PreferenceKeys::GamePlayTimes, 0);
}
void PreferenceSystem::SetGamePlayTimes(int times) {
    Store().SetInt(PreferenceKeys::GamePlayTimes, times);
}

// Any nonzero int counts as on here, whereas GetBool_DefaultTrue accepts just 1. A stored 2
// therefore reads as on here and off there; SetBool writes 0 or 1, on which both agree.
bool PreferenceSystem::GetBool_DefaultFalse(std::string_view key) {
    return Store().GetInt(key, 0) != 0;
}
bool PreferenceSystem::GetBool_DefaultTrue(std::string_view key) {
    return Store().GetInt(key, 1) == 1;
}
void PreferenceSystem::SetBool(std::string_view key, bool on) {
    Store().SetInt(key, Flag(on));
}

// The jump goes to the far end whatever the overshoot, so 7.5 and 20 both give 1. The bounds 1 and
// 7 themselves are kept.
float PreferenceSystem::WrapSpeedLv(float level) {
    if (level > 7.0f)
        return 1.0f;
    if (level < 1.0f)
        return 7.0f;
    return level;
}

float PreferenceSystem::FallSpeedLv() {
    return Store().GetFloat(PreferenceKeys::FallSpeedLv, PreferenceKeys::DefaultSpeedLv);
}
void PreferenceSystem::SetFallSpeedLv(float level) {
    Store().SetFloat(PreferenceKeys::FallSpeedLv, WrapSpeedLv(level));
}
float PreferenceSystem::WordSpeedLv() {
    return Store().GetFloat(PreferenceKeys::WordSpeedLv, PreferenceKeys::DefaultSpeedLv);
}
void PreferenceSystem::SetWordSpeedLv(float level) {
    Store().SetFloat(PreferenceKeys::WordSpeedLv, WrapSpeedLv(level));
}
int PreferenceSystem::LastSongID() {
    return Store().GetInt(PreferenceKeys::LastSongID, PreferenceKeys::DefaultLastSongID);
}
void PreferenceSystem::SetLastSongID(int songId) {
    Store().SetInt(PreferenceKeys::LastSongID, songId);
}
int PreferenceSystem::LastDifficulty() {
    return Store().GetInt(PreferenceKeys::LastDifficulty, PreferenceKeys::DefaultLastDifficulty);
}
void PreferenceSystem::SetLastDifficulty(int difficulty) {
    Store().SetInt(PreferenceKeys::LastDifficulty, difficulty);
}
int PreferenceSystem::LastCharID() {
    return Store().GetInt(PreferenceKeys::LastCharID, 0);
}
void PreferenceSystem::SetLastCharID(int charID) {
    Store().SetInt(PreferenceKeys::LastCharID, charID);
}
int PreferenceSystem::SEClip1() {
    return Store().GetInt(PreferenceKeys::SEClip1, 0);
}
void PreferenceSystem::SetSEClip1(int clipId) {
    Store().SetInt(PreferenceKeys::SEClip1, clipId);
}
// An absent key shows as 256 although no size was chosen. SystemSetting::LoadSetting first reads
// the same key with -1 as default to tell the two cases apart.
int PreferenceSystem::DspBufferShown() {
    return Store().GetInt(PreferenceKeys::DspBuffer, PreferenceKeys::DefaultDspBufferShown);
}

int PreferenceSystem::DefPropsID(int islandId) {
    return Store().GetInt(PreferenceKeys::DefPropsID(islandId), 0);
}
void PreferenceSystem::SetDefPropsID(int islandId, int propId) {
    Store().SetInt(PreferenceKeys::DefPropsID(islandId), propId);
}
// With 5 stored, choosing 5 writes 0 and choosing 8 writes 8.
void PreferenceSystem::ChooseDefPropsID(int islandId, int propId) {
    SetDefPropsID(islandId, DefPropsID(islandId) == propId ? 0 : propId);
}

// An index outside the table answers 0 without a store access. The check must come first because
// the default is looked up even when the key is stored. Index 2 reads "AccuracyValue2" and falls
// back to 0.15.
float PreferenceSystem::AccuracyValue(int index) {
    if (!ValidAccuracyIndex(index))
        return 0.0f;
    return Store().GetFloat(PreferenceKeys::AccuracyValue(index),
                            PreferenceKeys::DefaultAccuracyValues[static_cast<size_t>(index)]);
}
// A bad index is dropped silently, which keeps stray numbered keys out of the store.
void PreferenceSystem::SetAccuracyValue(int index, float seconds) {
    if (ValidAccuracyIndex(index))
        Store().SetFloat(PreferenceKeys::AccuracyValue(index), seconds);
}
// Its own prefix and defaults keep these values apart from the other set: index 2 falls back to
// 0.1 here.
float PreferenceSystem::FallAccuracyValue(int index) {
    if (!ValidAccuracyIndex(index))
        return 0.0f;
    return Store().GetFloat(PreferenceKeys::FallAccuracyValue(index),
                            PreferenceKeys::DefaultFallAccuracyValues[static_cast<size_t>(index)]);
}
void PreferenceSystem::SetFallAccuracyValue(int index, float seconds) {
    if (ValidAccuracyIndex(index))
        Store().SetFloat(PreferenceKeys::FallAccuracyValue(index), seconds);
}
