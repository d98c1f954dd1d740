#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Vector3.h"
#include "engine/core/ObjRef.h"
#include "engine/tasks/Task.h"
#include "rhythm/FullComboObj.h"

class Tool_Tween;

// The banner of the play field that announces an all-perfect play: a highlight runs along a
// slightly random path and drops four word pieces, each on its backing, on its way; they leave
// fading and growing. The path lies in the banner's own x-z plane (the field's plane).
class FullComboObjB : public FullComboObj {
public:
    static constexpr float PathTime = 0.72f;

    std::array<engine::ObjRef<Tool_Tween>, 4> WordObj;
    std::array<engine::ObjRef<Tool_Tween>, 4> WordObjBg;
    engine::ObjRef<engine::GameObject> MovePoint;
    std::string FullComboSE1 = "Finish";
    std::string FullComboSE2 = "SE1";

    void ShowFX() override;
    void OutFX() override;
    // The two further entries, which the play does not use.
    void ShowR();
    void Show2();
    bool Running() const;
    // The path of the last entry, in the banner's local space.
    const std::vector<engine::Vector3>& Path() const { return path_; }

    static FullComboObjB& Build(engine::GameObject& parent, const char* name,
                                const std::array<const char*, 4>& words, engine::Color color);

protected:
    void Update() override;

private:
    enum class Entry { FX, R, Two };
    void StartEntry(Entry entry);
    engine::Task<> EntryRoutine(Entry entry);
    engine::Task<> OutRoutine();
    void HideWords();
    void PlaceOnPath(float t);

    std::vector<engine::Vector3> path_;
    float pathTime_ = -1.0f;
};
