/*
 * Builds a banner of a coloured band and four words, and plays its entrance and exit as timed
 * routines. ShowFX and OutFX both stop the running routine before starting their own, so the two
 * never change the pieces at the same time. The exit leaves the pieces clear and enlarged, which
 * is why the entrance restores their looks first.
 */
#include "rhythm/FullComboObjA.h"

#include "core/sound/SoundManager.h"
#include "core/tween/Tool_Tween.h"
#include "engine/tasks/Awaitables.h"
#include "engine/tasks/Routines.h"
#include "engine/tween/ScriptEase.h"
#include "rhythm/NoteArt.h"
#include "ui/flow/FlowLayout.h"

namespace {

const engine::Color ClearWhite{1.0f, 1.0f, 1.0f, 0.0f};

void SetShown(const engine::ObjRef<Tool_Tween>& tween, bool shown) {
    if (tween)
        tween->GetGameObject().SetActive(shown);
}

// A piece that came and left before gets its own look back.
void RestoreLook(const engine::ObjRef<Tool_Tween>& tween) {
    if (tween && tween->Started()) {
        tween->ColorValueSet(tween->OriginalColor);
        tween->GetTransform().SetLocalScale(tween->OriginalScale);
    }
}

}  // namespace

void FullComboObjA::HideAll() {
    SetShown(MainFXObj, false);
    for (const auto& word : WordObj)
        SetShown(word, false);
}

bool FullComboObjA::Running() const {
    // Counts the routines registered under this object, the same key that StopAll uses; it covers
    // both entrance and exit.
    return engine::Routines::RunningCount(this) > 0;
}

void FullComboObjA::ShowFX() {
    HideAll();
    RestoreLook(MainFXObj);
    for (const auto& word : WordObj)
        RestoreLook(word);
    // An exit still under way would go on fading the pieces and finally hide the banner that is
    // being shown.
    engine::Routines::StopAll(this);
    engine::Routines::Start({Lifetime(), this}, [this] { return ShowRoutine(); });
}

engine::Task<> FullComboObjA::ShowRoutine() {
    SoundManager::Instance().PlaySound(FullComboSE1);
    SetShown(MainFXObj, true);
    co_await engine::Delay(400);
    co_await engine::Delay(100);
    for (size_t i = 0; i < WordObj.size(); ++i) {
        SetShown(WordObj[i], true);
        // The words appear at 500, 600, 700 and 800 ms; the longer last wait keeps the routine
        // running until 1000 ms.
        co_await engine::Delay(i + 1 < WordObj.size() ? 100 : 200);
    }
}

void FullComboObjA::OutFX() {
    engine::Routines::StopAll(this);
    engine::Routines::Start({Lifetime(), this}, [this] { return OutRoutine(); });
}

engine::Task<> FullComboObjA::OutRoutine() {
    SoundManager::Instance().PlaySound(FullComboSE2);
    co_await engine::Delay(200);
    for (size_t i = 0; i < WordObj.size(); ++i) {
        // Looked up again after each wait, since a piece may have been destroyed in the meantime;
        // a missing one keeps its time slot.
        if (Tool_Tween* word = WordObj[i].Get()) {
            word->ColorTo(ClearWhite, 0.3f);
            word->ScaleTo(3.0f, 0.4f, engine::ScriptEase::InSine);
        }
        co_await engine::Delay(i + 1 < WordObj.size() ? 100 : 200);
    }
    if (Tool_Tween* effect = MainFXObj.Get()) {
        effect->ColorTo(ClearWhite, 0.4f);
        effect->ScaleTo(1.5f, 0.4f, engine::ScriptEase::InQuad);
    }
    // Matches the band's 0.4 second tweens, so hiding does not cut them short. The words, started
    // at 200 to 500 ms, are done by then too.
    co_await engine::Delay(400);
    HideAll();
}

FullComboObjA& FullComboObjA::Build(engine::GameObject& parent, const char* name,
                                    const std::array<const char*, 4>& words, engine::Color color) {
    engine::GameObject& root = FlowLayout::Node(name, parent, {0, 60}, {1920, 360});
    engine::ui::Image& band = FlowLayout::Panel("MainFXObj", root, {0, 0}, {1920, 260}, color);
    // The ribbon on its star burst; without the picture the band is a plain strip of `color`.
    if (NoteArt::Dress(band, "StageFullComboRibbon"))
        band.GetRectTransform().SetSizeDelta({1920, 360});
    Tool_Tween& bandTween = band.GetGameObject().AddComponent<Tool_Tween>();
    bandTween.ResetForAuthoring();
    std::array<engine::ObjRef<Tool_Tween>, 4> pieces;
    const float widths[4] = {420, 330, 250, 130};
    // The left edge of the next word. Labels are placed by their centre, so half the width is
    // added: the first sits at -600 + 210 = -390, the second starts at -150 and sits at 15.
    float x = -600.0f;
    for (size_t i = 0; i < 4; ++i) {
        engine::ui::Text& label =
            FlowLayout::Label(std::string("Word") + std::to_string(i), root, {x + widths[i] / 2.0f, 0},
                              {widths[i], 240}, words[i], 170, engine::Color::White());
        label.SetBold(true);
        x += widths[i] + 30.0f;
        Tool_Tween& tween = label.GetGameObject().AddComponent<Tool_Tween>();
        tween.ResetForAuthoring();
        pieces[i] = tween;
        // Words and band stay inactive until ShowRoutine turns them on.
        label.GetGameObject().SetActive(false);
    }
    band.GetGameObject().SetActive(false);
    FullComboObjA& banner = root.AddComponent<FullComboObjA>();
    banner.WordObj = pieces;
    banner.MainFXObj = bandTween;
    return banner;
}
