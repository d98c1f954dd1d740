/*
 * Looks up a song's vertical picture offset, falling back to the default, and lets an authoring
 * tool change it in memory.
 */
#include "core/settings/AlbumOffsetSetting.h"

#include <string>

#include "engine/base/Log.h"
#include "engine/text/FloatText.h"

engine::Vector3 AlbumOffsetSetting::AlbumImageOffset(int songId) const {
    float y = ContainsKey(songId) ? Data(songId) : DefaultOffset;
    return {0.0f, y, 0.0f};
}

void AlbumOffsetSetting::albumImageOffsetSet(int songId, float offset) {
    // Checked before SetValue, because afterwards the key would be found in both cases.
    const bool replaced = ContainsKey(songId);
    SetValue(songId, offset);
    engine::Log::Message(std::string(replaced ? "設定專輯圖" : "新增專輯圖") + std::to_string(songId) +
                         "_偏移" + engine::FloatText::Format(offset));
}
