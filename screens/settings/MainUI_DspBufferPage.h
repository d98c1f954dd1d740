#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/base/Event.h"
#include "engine/core/ObjRef.h"
#include "engine/tasks/Task.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "ui/screens/MainView.h"

// The audio buffer page: six levels of the audio output buffer (128 to 4096 samples), a test track to
// listen with the chosen size, and the size stored ("DspBuffer") and applied whenever the page closes.
class MainUI_DspBufferPage : public MainView {
public:
    static constexpr const char* TemplateName = "MainUI_DspBufferPage";
    static constexpr std::array<int, 6> Sizes{128, 256, 512, 1024, 2048, 4096};

    std::unique_ptr<engine::AudioSource> BGMPlayer;
    engine::ObjRef<engine::ui::Text> DspSizeText;
    float DspLv = 1.0f;
    int NowvDspSize = 1024;
    engine::ObjRef<engine::ui::Slider> SliderLevel;
    engine::ObjRef<engine::ui::Button> ButtonAdd;
    engine::ObjRef<engine::ui::Button> ButtonReduce;
    engine::ObjRef<engine::ui::Button> ButtonListen;
    engine::ObjRef<engine::ui::Button> ButtonBack;
    engine::ObjRef<engine::ui::CanvasGroup> Content;

    // The size of a level (nothing for anything but the six whole levels) and the level of a size.
    static std::optional<int> SizeOfLevel(float level);
    static std::optional<float> LevelOfSize(int size);

    void InitSet() override;
    void Show(std::function<void()> closeBefore);
    using MainView::Show;
    void DspBufferLvAdd(bool Add);
    void DspBufferLvSet(float lv);
    void AudioPlay();
    void EscapeDo() override;
    engine::Task<void> Hide_Action() override;

    static void RegisterTemplate();

protected:
    void Awake() override;

private:
    engine::Task<void> RunEntrance();
    void ShowSize();

    std::vector<engine::ScopedConnection> connections_;
};
