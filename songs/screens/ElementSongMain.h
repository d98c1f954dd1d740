/*
 * Declares the large song element, whose owner hands it a song, sets StartAction and can read
 * CurrentLook to learn what the start button stands for. Drawing is private and asynchronous, but
 * the look is settled before the wait for the album picture, so CurrentLook does not depend on
 * that picture having loaded.
 */
#pragma once

#include <functional>
#include <memory>

#include "engine/base/Color.h"
#include "engine/core/Behaviour.h"
#include "engine/core/ObjRef.h"
#include "engine/tasks/Task.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class SongData;

// The big element of the selected song: album, name, chart level and play mark, and the start button
// in one of three looks (playable, locked, a chart for sale with its price).
class ElementSongMain : public engine::Behaviour {
public:
    static constexpr engine::Color NoCoinColor{1.0f, 0.4f, 0.4f, 1.0f};
    static constexpr engine::Color LockedTint{0.5f, 0.5f, 0.5f, 1.0f};
    // ForSale needs an unlocked song whose chart is still locked and costs at least 1 coin; the
    // other locked cases are Locked.
    enum class Look { Playable, Locked, ForSale };

    engine::ObjRef<engine::ui::Button> ButtonThis;
    engine::ObjRef<engine::ui::Text> TextSongName;
    engine::ObjRef<engine::ui::Text> TextDiffcultyNumber;
    engine::ObjRef<engine::ui::Text> TextPlus;
    engine::ObjRef<engine::ui::Image> ImageAPMark;
    engine::ObjRef<engine::ui::Image> ImageAlbum;
    engine::ObjRef<engine::ui::Text> TextUnlockTip;
    engine::ObjRef<engine::GameObject> GroupChartUnlock;
    engine::ObjRef<engine::ui::Text> TextUnlockCoin;
    engine::ObjRef<engine::ui::Image> ImagePlay;
    engine::ObjRef<engine::GameObject> GroupLock;
    engine::ObjRef<engine::ui::Image> ImageDifficultyBack;
    engine::ObjRef<engine::ui::CanvasGroup> Root;

    std::shared_ptr<SongData> songData;
    std::function<void()> StartAction;

    void UpdateContent(std::shared_ptr<SongData> song);
    // Redraws the song already held, for example after the difficulty or the record changed; does
    // nothing without a song.
    void UpdateContent();
    bool CheckBuyChart() const;
    void UpdateBuyChartColor();
    void ClickSong();
    engine::Task<void> HideAction();
    void Show();
    Look CurrentLook() const { return look_; }

protected:
    void Awake() override;

private:
    engine::Task<void> SetElement();
    void SetLook(Look look);
    // Starts Locked, so nothing counts as playable before the first draw.
    Look look_ = Look::Locked;
    int drawGeneration_ = 0;
};
