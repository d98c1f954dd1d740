#pragma once

#include <vector>

#include "core/base/SettingAssetSingleton.h"
#include "engine/base/Vector2.h"
#include "engine/text/JsonField.h"

// Paths of points on the character-work mini-map, by number of points (1 to 8) and path id
// ("UISettingFile/"). Changes through SetData live in memory only (an authoring aid).
class MiniMapPosSetting : public SettingAssetSingleton<MiniMapPosSetting> {
public:
    static constexpr const char* AssetFolder = "UISettingFile/";
    static constexpr int MaxPointCount = 8;

    struct MiniMapPath {
        // One position per point (an empty list for "no path").
        std::vector<engine::Vector2> PointPos;
        engine::Vector2 SPPointPos;
        BRIM_JSON_FIELDS(MiniMapPath, PointPos, SPPointPos)
    };

    std::vector<MiniMapPath> MapPos1;
    std::vector<MiniMapPath> MapPos2;
    std::vector<MiniMapPath> MapPos3;
    std::vector<MiniMapPath> MapPos4;
    std::vector<MiniMapPath> MapPos5;
    std::vector<MiniMapPath> MapPos6;
    std::vector<MiniMapPath> MapPos7;
    std::vector<MiniMapPath> MapPos8;

    BRIM_JSON_FIELDS(MiniMapPosSetting, MapPos1, MapPos2, MapPos3, MapPos4, MapPos5, MapPos6, MapPos7,
                     MapPos8)

    bool IsExistData(int PointCount, int PathId) const;
    // A copy of the entry, or an empty path (no points, special point at the origin).
    MiniMapPath GetData(int PointCount, int PathId) const;
    // Replaces the entry, or appends copies of `data` until the list holds PathId + 1 entries.
    // Counts outside 1 to 8 are ignored.
    void SetData(int PointCount, int PathId, const MiniMapPath& data);

    // The list for a point count, or null outside 1 to 8.
    const std::vector<MiniMapPath>* PathsFor(int PointCount) const;

private:
    std::vector<MiniMapPath>* MutablePathsFor(int PointCount);
    template <typename Setting>
    static auto* Select(Setting& setting, int PointCount);
};
