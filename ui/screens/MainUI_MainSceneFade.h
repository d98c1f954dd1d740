#pragma once

#include "engine/core/ObjRef.h"
#include "engine/ui/RawImage.h"
#include "ui/screens/MainUIBase.h"

// A full-screen cover: opening fades it away to reveal the scene, closing fades it in to cover the
// scene. Touches are blocked while either runs.
class MainUI_MainSceneFade : public MainUIBase {
public:
    engine::ui::RawImage* RawImageFade() const { return rawImageFade_.Get(); }
    void SetRawImageFade(engine::ui::RawImage* image) { rawImageFade_ = image; }

    void show_Action() override;
    engine::Task<void> Hide_Action() override;

    // Registers the template "MainUI/MainUI_MainSceneFade".
    static void RegisterTemplate();

private:
    void BlockTouches(bool block);

    engine::ObjRef<engine::ui::RawImage> rawImageFade_;
};
