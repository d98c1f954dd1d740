#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/ObjRef.h"
#include "engine/tasks/Task.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/IRecyclingDataSource.h"
#include "engine/ui/RecyclingScroller.h"
#include "songs/screens/ElementSongContext.h"

class SongData;

// The song carousel: a vertical strip of song cells over the recycling scroller, snapping to the cell
// in the middle, whose song is the selected one. While the strip moves it announces each whole cell
// it reaches (SwitchElementEvent), for the live preview on the big element.
class SongScrollView : public engine::Behaviour, public engine::ui::IRecyclingDataSource {
public:
    using SongPtr = std::shared_ptr<SongData>;
    static constexpr float CellStride = 140.0f;
    static constexpr float MoveSeconds = 0.3f;

    engine::ObjRef<engine::ui::RecyclingScroller> Scroller;
    engine::ObjRef<engine::ui::CanvasGroup> ContentRoot;
    int NowPosition = 0;
    std::function<void(const SongPtr&)> SwitchElementEvent;
    ElementSongContext Context;

    // The switch check: the whole cell the strip reached from `nowPosition`, if it reached another.
    static std::optional<int> SwitchCandidate(float position, int nowPosition);

    void Initialize();
    void UpdateData(std::vector<SongPtr> list);
    void UpdatePosition(float position);
    void UpdateSelection(int index);
    void ReplaceSelection(int index);
    void SelectElement(int index);
    void MoveToElement(int index, std::function<void()> onDone);
    SongPtr GetElementSongData(int index) const;
    SongPtr GetNowElementSongData() const { return GetElementSongData(Context.SelectedIndex); }
    int NowSelectIndex() const { return Context.SelectedIndex; }
    int FindIndex(const SongPtr& song) const;
    int Count() const { return static_cast<int>(list_.size()); }
    void OnElementClickSet(std::function<void(int)> action) { Context.OnElementClicked = std::move(action); }
    engine::Task<void> HideAction();
    void Show();

    int CellCount() override { return Count(); }
    float CellExtent() override { return CellStride; }
    engine::GameObject& CreateCell(engine::RectTransform& container) override;
    void BindCell(engine::GameObject& cell, int index) override;
    void PlaceCell(engine::GameObject& cell, int index, float normalizedPosition) override;

private:
    void SwitchCheck();
    std::vector<SongPtr> list_;
    bool initialized_ = false;
};
