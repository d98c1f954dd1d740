#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/ObjRef.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

// One difficulty tab of the song selection: its toggle, title, level, "+", background and on-marker.
struct DiffcultyElement {
    engine::ObjRef<engine::ui::Toggle> ToggleDiffculty;
    engine::ObjRef<engine::ui::Text> TextDiffcultyTitle;
    engine::ObjRef<engine::ui::Text> TextDiffcultyNumber;
    engine::ObjRef<engine::ui::Text> TextPlus;
    engine::ObjRef<engine::ui::Image> ImageBg;
    engine::ObjRef<engine::GameObject> OnMarker;

    // The on-marker shown; the labels white at opacity 1 (on) or 0.7 (off).
    void SetOn(bool on) {
        if (OnMarker)
            OnMarker->SetActive(on);
        const engine::Color color{1.0f, 1.0f, 1.0f, on ? 1.0f : 0.7f};
        for (engine::ui::Text* text : {TextDiffcultyTitle.Get(), TextDiffcultyNumber.Get(), TextPlus.Get()})
            if (text != nullptr)
                text->SetColor(color);
    }
    // The tab shown and taking taps, or hidden (and its marker with it).
    void SetEnable(bool enable) {
        if (ImageBg)
            ImageBg->GetGameObject().SetActive(enable);
        if (!enable && OnMarker)
            OnMarker->SetActive(false);
    }
    bool Enabled() const { return ImageBg && ImageBg->GetGameObject().ActiveSelf(); }
};
