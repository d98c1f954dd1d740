#include "screens/character/MiniMapLayout.h"

#include <cmath>

#include "engine/base/Log.h"
#include "engine/base/Random.h"

MiniMapLayout::Path MiniMapLayout::PointPosSet(int pointCount, int pathId, engine::Vector2 size) {
    const MiniMapPosSetting& setting = MiniMapPosSetting::Instance();
    Path path = setting.GetData(pointCount, pathId);
    if (path.PointPos.empty() && pathId != 0) {
        engine::Log::Message("pathId" + std::to_string(pathId) + "，超出範圍，使用編號0");
        path = setting.GetData(pointCount, 0);
    }
    // A stored path of another length would leave points without a position.
    if (path.PointPos.size() != static_cast<size_t>(pointCount) + 1) {
        if (path.PointPos.empty())
            engine::Log::Message("載入資料錯誤，無資料。");
        path = AutoPlace(pointCount + 1, size);
    }
    return path;
}

MiniMapLayout::Path MiniMapLayout::AutoPlace(int n, engine::Vector2 size) {
    Path path;
    const float x = size.x;
    const float y = size.y;
    path.PointPos.push_back({std::trunc(-x / 2.0f), 0.0f});
    for (int i = 1; i < n; ++i) {
        const float r = engine::Random::Range(-0.25f, 0.25f);
        path.PointPos.push_back({std::trunc(x / static_cast<float>(n - 1) * static_cast<float>(i) - x / 2.0f),
                                 std::trunc(y * r)});
    }
    path.SPPointPos = {std::trunc(engine::Random::Range(-x / 3.0f, x / 4.0f)), std::trunc(y * 0.5f)};
    return path;
}

int MiniMapLayout::ClearPointPos(float workRate, int pointCount) {
    return static_cast<int>(std::trunc(workRate * static_cast<float>(pointCount)));
}

int MiniMapLayout::MarkerState(int index, int clearPointPos) {
    if (index <= clearPointPos)
        return 1;
    return index == clearPointPos + 1 ? 0 : -1;
}

float MiniMapLayout::LineLength(engine::Vector2 a, engine::Vector2 b) {
    return std::hypot(b.x - a.x, b.y - a.y);
}

float MiniMapLayout::LineAngle(engine::Vector2 a, engine::Vector2 b) {
    const float length = LineLength(a, b);
    if (length < 1e-15f)
        return 0.0f;
    const float angle = std::acos((b.x - a.x) / length) * 57.29578f;
    return b.y - a.y < 0.0f ? -angle : angle;
}
