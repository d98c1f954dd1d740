#pragma once

#include <tuple>
#include <vector>

#include "core/base/SettingAssetSingleton.h"
#include "core/settings/SettingAssetDictionary.h"
#include "engine/base/Vector3.h"
#include "engine/text/JsonField.h"

// Vertical offsets of songs' album pictures in the song lists, by song id ("UISettingFile/").
class AlbumOffsetSetting : public SettingAssetDictionary<int, float>,
                           public SettingAssetSingleton<AlbumOffsetSetting> {
public:
    static constexpr const char* AssetFolder = "UISettingFile/";
    static constexpr float DefaultOffset = -80.0f;

    static auto JsonFields() {
        return std::make_tuple(
            engine::MakeJsonField<AlbumOffsetSetting, std::vector<int>>("keys", &AlbumOffsetSetting::keys),
            engine::MakeJsonField<AlbumOffsetSetting, std::vector<float>>("values",
                                                                          &AlbumOffsetSetting::values),
            engine::MakeJsonField<AlbumOffsetSetting, bool>("initialized", &AlbumOffsetSetting::initialized));
    }

    // (0, offset, 0), the offset being the song's or -80 when it has none. Small list item.
    engine::Vector3 AlbumImageOffset(int songId) const;
    // The same for the large list item.
    engine::Vector3 AlbumImageOffsetMain(int songId) const { return AlbumImageOffset(songId); }
    // Stores the offset in memory (an authoring aid) and logs whether it replaced or added one.
    void albumImageOffsetSet(int songId, float offset);
};
