#include <benchmark/benchmark.h>

#include <functional>
#include <memory>
#include <string>

#include "anim/UIAnimation.h"
#include "bench/support/HeadlessEngineScope.h"
#include "core/tween/Tool_Tween.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/HeadlessBackend.h"
#include "engine/render/FixedWidthFont.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/ScriptEase.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"

namespace {

constexpr int Labels = 50;
constexpr int CharactersPerLabel = 20;
constexpr int Components = 1000;
constexpr float Forever = 1.0e6f;  // long enough that nothing ends during a run

// A headless engine at 60 frames a second with the fixed-width font.
using EngineScope = brim::bench::HeadlessEngineScope;

// 50 labels of 20 characters, each label running `effect`, then one frame per iteration.
void TextEffectsFrame(benchmark::State& state, const std::function<void(engine::ui::Text&)>& effect) {
    EngineScope scope;
    engine::GameObject& canvas = engine::GameObject::CreateUI("Canvas");
    canvas.AddComponent<engine::ui::Canvas>();
    for (int i = 0; i < Labels; ++i) {
        engine::GameObject& label = engine::GameObject::CreateUI("Label" + std::to_string(i), &canvas);
        label.GetRectTransform()->SetSizeDelta({800, 40});
        auto& text = label.AddComponent<engine::ui::Text>();
        text.SetFontSize(24);
        text.SetText("twenty characters ok");
        effect(text);
    }
    scope.Engine().RunFrame();
    for (auto _ : state)
        scope.Engine().RunFrame();
    state.counters["tweens"] = static_cast<double>(engine::Tweens::ActiveCount());
    state.SetItemsProcessed(state.iterations() * Labels * CharactersPerLabel);
}

// One tween per character, all running together.
void FlipInB_1000Characters(benchmark::State& state) {
    TextEffectsFrame(state, [](engine::ui::Text& text) { UIAnimation::TextProFlipInB(text, Forever, 2); });
}
BENCHMARK(FlipInB_1000Characters)->Unit(benchmark::kMicrosecond);

// Offset, opacity, scale and rotation per character in one eased sequence per label.
void PopOut_1000Characters(benchmark::State& state) {
    TextEffectsFrame(state,
                     [](engine::ui::Text& text) { UIAnimation::TextProPopOut(text, Forever, 0.0f, 1.0f); });
}
BENCHMARK(PopOut_1000Characters)->Unit(benchmark::kMicrosecond);

// 1,000 sprites whose tween component runs a looping scale ping-pong and a looping colour track.
void ToolTween_1000Components(benchmark::State& state) {
    EngineScope scope;
    for (int i = 0; i < Components; ++i) {
        engine::GameObject& object = engine::GameObject::Create("Sprite" + std::to_string(i));
        object.SetActive(false);
        object.AddComponent<engine::SpriteRenderer>();
        auto& tween = object.AddComponent<Tool_Tween>();
        tween.ScaleFlag = true;
        tween.ScaleSetMode.Mode = TweenStyle::To;
        tween.ScaleSetMode.To = {1.2f, 1.2f, 1.2f};
        tween.ScaleSetMode.Time = 0.5f + 0.001f * static_cast<float>(i);
        tween.ScaleSetMode.Looptype = engine::ScriptLoopType::PingPong;
        tween.ColorFlag = true;
        tween.ColorSetMode.Form = {1, 1, 1, 1};
        tween.ColorSetMode.To = {1, 0.5f, 0.5f, 0.5f};
        tween.ColorSetMode.Looptype = engine::ScriptLoopType::Loop;
        object.SetActive(true);
    }
    scope.Engine().RunFrame();  // the tracks start at the end of the first frame
    scope.Engine().RunFrame();
    for (auto _ : state)
        scope.Engine().RunFrame();
    state.counters["tweens"] = static_cast<double>(engine::Tweens::ActiveCount());
    state.SetItemsProcessed(state.iterations() * Components);
}
BENCHMARK(ToolTween_1000Components)->Unit(benchmark::kMicrosecond);

// The same 1,000 components idle: the cost of the frame without tweens, for comparison.
void EmptyFrame_1000IdleComponents(benchmark::State& state) {
    EngineScope scope;
    for (int i = 0; i < Components; ++i) {
        engine::GameObject& object = engine::GameObject::Create("Sprite" + std::to_string(i));
        object.AddComponent<engine::SpriteRenderer>();
        object.AddComponent<Tool_Tween>();
    }
    scope.Engine().RunFrame();
    for (auto _ : state)
        scope.Engine().RunFrame();
    state.SetItemsProcessed(state.iterations() * Components);
}
BENCHMARK(EmptyFrame_1000IdleComponents)->Unit(benchmark::kMicrosecond);

}  // namespace
