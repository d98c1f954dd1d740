/*
 * Feeds a song list to a recycling scroller and follows its movement in two separate values.
 * NowPosition tracks the cell the strip passes and fires SwitchElementEvent, while
 * Context.SelectedIndex follows the scroller's selection signal and refreshes the visible cells.
 * The scroller calls back through CreateCell, BindCell and PlaceCell to fill the strip.
 */
#include "songs/screens/SongScrollView.h"

#include <cmath>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/tasks/Awaitables.h"
#include "engine/ui/UiTweens.h"
#include "songs/screens/ElementSong.h"

std::optional<int> SongScrollView::SwitchCandidate(float position, int nowPosition) {
    const float change = position - static_cast<float>(nowPosition);
    int candidate = 0;
    if (change >= 0.0f) {
        if (change <= 0.75f)
            return std::nullopt;
        candidate = static_cast<int>(std::trunc(position));
    } else {
        if (change >= -0.75f)
            return std::nullopt;
        candidate = static_cast<int>(std::ceil(position));
    }
    if (candidate == nowPosition)
        return std::nullopt;
    return candidate;
}

void SongScrollView::Initialize() {
    // Without a Scroller the flag stays false, so a later call can still connect. Once set, it
    // keeps the signals from being connected twice.
    if (initialized_ || !Scroller)
        return;
    initialized_ = true;
    Scroller->SetDataSource(this, Lifetime());
    Scroller->OnPositionChanged().Connect([this](float position) { UpdatePosition(position); }, Lifetime());
    Scroller->OnSelectionChanged().Connect([this](int index) { UpdateSelection(index); }, Lifetime());
    NowPosition = static_cast<int>(std::trunc(Scroller->Position()));
}

void SongScrollView::UpdateData(std::vector<SongPtr> list) {
    Initialize();
    list_ = std::move(list);
    if (Scroller)
        Scroller->Reload();
    SwitchCheck();
}

void SongScrollView::UpdatePosition(float /*position*/) {
    SwitchCheck();
}

void SongScrollView::SwitchCheck() {
    if (!Scroller)
        return;
    const std::optional<int> candidate = SwitchCandidate(Scroller->Position(), NowPosition);
    if (!candidate)
        return;
    // Stored before the event, so a handler that moves the strip is compared with the new cell.
    NowPosition = *candidate;
    // The song is null when the position lies outside the list, so handlers must accept that.
    if (SwitchElementEvent)
        SwitchElementEvent(GetElementSongData(*candidate));
}

void SongScrollView::UpdateSelection(int index) {
    if (index != Context.SelectedIndex)
        ReplaceSelection(index);
}

void SongScrollView::ReplaceSelection(int index) {
    Context.SelectedIndex = index;
    if (Scroller)
        Scroller->RefreshVisibleCells();
}

void SongScrollView::SelectElement(int index) {
    Initialize();
    if (Scroller)
        Scroller->JumpToIndex(index);
    // Called directly, not through UpdateSelection, so the cells refresh even when the index is
    // unchanged.
    ReplaceSelection(index);
}

void SongScrollView::MoveToElement(int index, std::function<void()> onDone) {
    // When nothing moves, onDone is dropped without being called; a caller must not rely on it for
    // an index that is out of range or already selected.
    if (index < 0 || index >= Count() || index == Context.SelectedIndex || !Scroller)
        return;
    Scroller->ScrollToIndex(index, MoveSeconds, engine::Ease::OutCubic, std::move(onDone));
}

SongScrollView::SongPtr SongScrollView::GetElementSongData(int index) const {
    if (index < 0 || index >= Count())
        return nullptr;
    return list_[static_cast<size_t>(index)];
}

int SongScrollView::FindIndex(const SongPtr& song) const {
    if (!song)
        return -1;
    // Compares pointers, not contents: another object for the same song is not found.
    for (size_t i = 0; i < list_.size(); ++i)
        if (list_[i] == song)
            return static_cast<int>(i);
    return -1;
}

engine::Task<void> SongScrollView::HideAction() {
    if (ContentRoot)
        engine::ui::UiTweens::FadeTo(*ContentRoot, 0.0f, 0.5f);
    // The 500 ms match the 0.5 s fade; switching the object off sooner would cut it short.
    co_await engine::Delay(500);
    GetGameObject().SetActive(false);
}

void SongScrollView::Show() {
    GetGameObject().SetActive(true);
    if (ContentRoot)
        ContentRoot->SetAlpha(1.0f);
}

engine::GameObject& SongScrollView::CreateCell(engine::RectTransform& container) {
    ElementSong& cell = ElementSong::Build(container.GetGameObject());
    // Cells point at this view's own Context, so they all see a changed selection, and the view
    // must outlive them.
    cell.Context = &Context;
    return cell.GetGameObject();
}

void SongScrollView::BindCell(engine::GameObject& cell, int index) {
    if (ElementSong* element = cell.GetComponent<ElementSong>())
        element->UpdateContent(GetElementSongData(index), index);
}

void SongScrollView::PlaceCell(engine::GameObject& cell, int /*index*/, float normalizedPosition) {
    if (ElementSong* element = cell.GetComponent<ElementSong>())
        element->UpdatePosition(normalizedPosition);
}
