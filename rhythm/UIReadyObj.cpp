/*
 * Runs the start count as a chain of delays and tweens. Show restores the backing and starts
 * ShowGo; the text turns in, the bars open, StartOut fades everything, and Finish runs the
 * callback and hides the object. What joins the steps is countId_: ShowGo and Close raise it, and
 * each delayed step compares it with the id it captured, so a step of an older count drops out
 * instead of touching the new one.
 */
#include "rhythm/UIReadyObj.h"

#include <string>

#include "anim/UIAnimation.h"
#include "core/localization/LocalizationManager.h"
#include "engine/tasks/Awaitables.h"
#include "engine/tasks/Routines.h"
#include "engine/tween/TransformTween.h"
#include "engine/tween/Tween.h"
#include "engine/ui/UiTweens.h"
#include "rhythm/NoteArt.h"
#include "ui/flow/FlowLayout.h"

namespace {

const engine::Color BandColor{0.02f, 0.04f, 0.10f, 0.55f};
const engine::Color BarColor{1.0f, 0.86f, 0.35f, 1.0f};
const engine::Color CountColor{1.0f, 1.0f, 1.0f, 1.0f};

// Each step reads the whole scale again and changes y alone, so x and z keep their values. The
// lambdas hold a plain reference to the bar's transform, which is why the tween is bound to the
// bar's lifetime. OutBack runs slightly past the target height before settling on it.
void ScaleHeightTo(engine::GameObject& bar, float height, float duration) {
    engine::Transform& transform = bar.GetTransform();
    engine::Tween::To([&transform] { return transform.LocalScale().y; },
                      [&transform](float y) {
                          engine::Vector3 scale = transform.LocalScale();
                          scale.y = y;
                          transform.SetLocalScale(scale);
                      },
                      height, duration)
        .SetEase(engine::Ease::OutBack)
        .SetTarget(&bar, bar.Lifetime());
}

}  // namespace

// Covers the one-word count that Show starts. The first character costs no interval, so "Go" with
// 2 characters gives 0.5 + 0.5 + 0.05 * 1 + 0.5 = 1.55 seconds; 0 or 1 characters give 1.5.
float UIReadyObj::CountSeconds(int characters) {
    const int extra = characters > 1 ? characters - 1 : 0;
    return static_cast<float>(FirstWaitMilliseconds / 1000.0) + RotateInTime +
           RotateInInterval * static_cast<float>(extra) + OutTime;
}

void UIReadyObj::Init() {
    GetGameObject().SetActive(false);
}

// A callback still stored from an unfinished count is replaced here without being run.
void UIReadyObj::Show(std::function<void()> callback) {
    CloseEvent = std::move(callback);
    GetGameObject().SetActive(true);
    if (TextProReady)
        TextProReady->GetGameObject().SetActive(false);
    if (TextProGo)
        TextProGo->GetGameObject().SetActive(false);
    // The backing faded out at the end of the last count; each count starts from its authored look.
    if (bgAlphas_.size() != UIBgTweenGroup.size()) {
        // The alphas are read once, before any fade has run. Later calls find equal sizes and skip
        // this, since by then the images hold faded values. An empty slot stores 1 to keep the
        // indexes of both lists aligned.
        bgAlphas_.clear();
        for (const auto& image : UIBgTweenGroup)
            bgAlphas_.push_back(image ? image->GetColor().a : 1.0f);
    }
    for (size_t i = 0; i < UIBgTweenGroup.size(); ++i) {
        if (UIBgTweenGroup[i]) {
            // A fade still running from the last count would write over the alpha restored on the
            // next line.
            engine::Tweens::Kill(static_cast<const engine::ui::Graphic*>(UIBgTweenGroup[i].Get()));
            UIBgTweenGroup[i]->SetAlpha(bgAlphas_[i]);
        }
    }
    // Only Show sets this; ShowReadyGo and ShowReadyGo3 start the text directly and leave the
    // flag, CloseEvent and the backing as they are.
    counting_ = true;
    ShowGo(true, false);
}

void UIReadyObj::ShowReadyGo() {
    ShowGo(true, true);
}

void UIReadyObj::ShowReadyGo3() {
    ShowGo(false, false);
}

// With wait the text comes after the 500 ms lead-in; twoWords chooses between "Go" alone and
// "Ready" followed by "Go". Both ways end in StartOut.
void UIReadyObj::ShowGo(bool wait, bool twoWords) {
    const unsigned id = ++countId_;
    engine::Routines::StopAll(this);
    engine::Routines::Start({Lifetime(), this}, [this, id, wait, twoWords]() -> engine::Task<> {
        if (wait)
            co_await engine::Delay(FirstWaitMilliseconds);
        // The text may have gone, or a newer count or a Close may have come, during the wait.
        if (!TextProReady || id != countId_)
            co_return;
        engine::ui::Text& text = *TextProReady;
        const std::string go = LocalizationManager::GetTranslation(LocalizationTable::MainGame, "Go");
        if (!twoWords) {
            text.SetText(go);
            text.GetGameObject().SetActive(true);
            OpenBars();
            UIAnimation::TextProRotateIn(text, RotateInTime, RotateInInterval, [this, id] {
                if (id == countId_)
                    StartOut();
            });
            co_return;
        }
        // "Ready", then "Go".
        text.SetText(LocalizationManager::GetTranslation(LocalizationTable::MainGame, "Ready"));
        text.GetGameObject().SetActive(true);
        // The callbacks can run after this routine has returned, so they take the word by value.
        UIAnimation::TextProRotateIn(text, RotateInTime, RotateInInterval, [this, id, go] {
            if (id != countId_ || !TextProReady)
                return;
            engine::ui::Text& ready = *TextProReady;
            ready.SetAlpha(1.0f);
            OpenBars();
            UIAnimation::TextProMoveFadeOut(ready, 0.5f, 0.1f, [this, id, go] {
                if (id != countId_ || !TextProReady)
                    return;
                engine::ui::Text& goText = *TextProReady;
                // One text object carries both words, so the second is set only after the first
                // has moved out.
                goText.SetText(go);
                goText.SetAlpha(0.0f);
                UIAnimation::TextProFlipIn(goText, 0.08f, 3, [this, id] {
                    if (id == countId_)
                        StartOut();
                });
            });
        });
    });
}

void UIReadyObj::OpenBars() {
    for (const auto& bar : UIPointTweenGroup)
        if (bar)
            ScaleHeightTo(*bar, 1.0f, OutTime);
}

// The text's fade is what leads to Finish, so without a text the count ends here and no callback
// runs. All tweens share OutTime, which lets the bars and the backing finish together with the
// text.
void UIReadyObj::StartOut() {
    if (!TextProReady)
        return;
    engine::ui::Text& text = *TextProReady;
    text.SetAlpha(1.0f);
    for (const auto& image : UIBgTweenGroup)
        if (image)
            engine::ui::UiTweens::FadeTo(*image, 0.0f, OutTime);
    for (const auto& bar : UIPointTweenGroup)
        if (bar)
            ScaleHeightTo(*bar, 0.0f, OutTime);
    engine::TransformTween::Scale(text.GetGameObject(), 3.0f, OutTime).SetEase(engine::Ease::InSine);
    const unsigned id = countId_;
    engine::ui::UiTweens::FadeTo(text, 0.0f, OutTime).OnComplete([this, id] {
        if (id == countId_)
            Finish();
    });
}

void UIReadyObj::Finish() {
    counting_ = false;
    // The callback is moved out and the member cleared before the call, so one count can run it
    // only once.
    std::function<void()> callback = std::move(CloseEvent);
    CloseEvent = nullptr;
    if (callback)
        callback();
    // Closing comes last: the callback still finds the object active, with Counting already false.
    Close();
}

// Stops a count at any point without running CloseEvent. The new id silences callbacks still on
// their way.
void UIReadyObj::Close() {
    ++countId_;
    counting_ = false;
    engine::Routines::StopAll(this);
    if (TextProReady) {
        engine::ui::Text& text = *TextProReady;
        engine::Tweens::Kill(static_cast<const engine::ui::Graphic*>(&text));
        // The fade and the scale tween have different targets, the graphic and its object, so each
        // needs its own Kill. The scale must go back to one because StartOut grows it to 3 and
        // Show does not reset it.
        engine::Tweens::Kill(&text.GetGameObject());
        text.SetAlpha(1.0f);
        text.GetGameObject().GetTransform().SetLocalScale(engine::Vector3::One());
    }
    GetGameObject().SetActive(false);
}

UIReadyObj& UIReadyObj::Build(engine::GameObject& parent) {
    engine::GameObject& root = FlowLayout::Stretched("UI_ReadyObj", parent);
    engine::ui::Image& band = FlowLayout::Panel("Band", root, {0, 0}, {1920, 300}, BandColor);
    NoteArt::Dress(band, "StageReadyBand");
    // The plate the word turns in on; it fades out with the band.
    engine::ui::Image& plate =
        FlowLayout::Panel("Plate", root, {0, 0}, {720, 270}, engine::Color{0, 0, 0, 0});
    NoteArt::Dress(plate, "StageReadyPlate");
    // The bars sit on the edges of the 300 high band, at +150 and -150.
    engine::ui::Image& top = FlowLayout::Panel("BarTop", root, {0, 150}, {1920, 30}, BarColor);
    engine::ui::Image& bottom = FlowLayout::Panel("BarBottom", root, {0, -150}, {1920, 30}, BarColor);
    NoteArt::Dress(top, "StageReadyBar");
    NoteArt::Dress(bottom, "StageReadyBar");
    // Zero height keeps the bars unseen until OpenBars scales y to 1.
    top.GetGameObject().GetTransform().SetLocalScale({1, 0, 1});
    bottom.GetGameObject().GetTransform().SetLocalScale({1, 0, 1});
    engine::ui::Text& count =
        FlowLayout::Label("TextProReady", root, {0, 0}, {1200, 260}, "", 180, CountColor);
    engine::ui::Text& go = FlowLayout::Label("TextProGo", root, {0, 0}, {1200, 260}, "", 180, CountColor);
    count.SetRichText(true);
    UIReadyObj& ready = root.AddComponent<UIReadyObj>();
    ready.UIBgTweenGroup = {band, plate};
    ready.UIPointTweenGroup = {top.GetGameObject(), bottom.GetGameObject()};
    ready.TextProReady = count;
    ready.TextProGo = go;
    return ready;
}
