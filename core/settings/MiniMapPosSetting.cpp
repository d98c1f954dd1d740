/*
 * Maps a point count from 1 to 8 to one of eight path lists and reads or writes a path in it by
 * index. Reads and writes share the same selection, where a null list means the count is out of
 * range.
 */
#include "core/settings/MiniMapPosSetting.h"

// One template serves both accessors: a const Setting yields a pointer to a const list, a mutable
// one a pointer that SetData can write through.
template <typename Setting>
auto* MiniMapPosSetting::Select(Setting& setting, int PointCount) {
    switch (PointCount) {
        case 1:
            return &setting.MapPos1;
        case 2:
            return &setting.MapPos2;
        case 3:
            return &setting.MapPos3;
        case 4:
            return &setting.MapPos4;
        case 5:
            return &setting.MapPos5;
        case 6:
            return &setting.MapPos6;
        case 7:
            return &setting.MapPos7;
        case 8:
            return &setting.MapPos8;
        default:
            // The cast gives null the same pointer type as the other returns, which the deduced
            // return type requires.
            return static_cast<decltype(&setting.MapPos1)>(nullptr);
    }
}

const std::vector<MiniMapPosSetting::MiniMapPath>* MiniMapPosSetting::PathsFor(int PointCount) const {
    return Select(*this, PointCount);
}

std::vector<MiniMapPosSetting::MiniMapPath>* MiniMapPosSetting::MutablePathsFor(int PointCount) {
    return Select(*this, PointCount);
}

bool MiniMapPosSetting::IsExistData(int PointCount, int PathId) const {
    const auto* paths = PathsFor(PointCount);
    // The null test must come first, as it guards the size call. With three paths, the IDs 0 to 2
    // exist.
    return paths != nullptr && PathId >= 0 && PathId < static_cast<int>(paths->size());
}

MiniMapPosSetting::MiniMapPath MiniMapPosSetting::GetData(int PointCount, int PathId) const {
    // An unknown count or ID gives a default-built path; this check also makes the dereference and
    // index below valid.
    if (!IsExistData(PointCount, PathId))
        return {};
    return (*PathsFor(PointCount))[static_cast<size_t>(PathId)];
}

void MiniMapPosSetting::SetData(int PointCount, int PathId, const MiniMapPath& data) {
    auto* paths = MutablePathsFor(PointCount);
    if (paths == nullptr || PathId < 0)
        return;
    const auto index = static_cast<size_t>(PathId);
    if (index < paths->size()) {
        (*paths)[index] = data;
        return;
    }
    // Grows the list until the index exists, filling any gap with the same data: with two paths
    // and PathId 4, entries 2, 3 and 4 all receive it.
    while (paths->size() <= index)
        paths->push_back(data);
}
