#pragma once

#include <array>
#include <functional>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/ObjRef.h"
#include "engine/core/RectTransform.h"
#include "engine/tween/AnimationCurve.h"
#include "engine/ui/Image.h"
#include "ui/popup/PopupUIBase.h"

// A new island level in one or two digit pictures under a title, both growing in; a tap closes it
// once it has been shown for 1.45 s, asks for the story dialogues now due on the island and runs
// the continuation.
class PopupUI_MapLevelUp : public PopupUIBase {
public:
    engine::ObjRef<engine::GameObject> ObjBlock;
    engine::ObjRef<engine::ui::Image> ImageTitle;
    engine::ObjRef<engine::RectTransform> RectTransformLevel;
    engine::ObjRef<engine::ui::Image> ImageLevelA;
    engine::ObjRef<engine::ui::Image> ImageLevelB;
    std::array<std::shared_ptr<const engine::Sprite>, 10> SpriteLv;
    engine::AnimationCurve AnimationCurve;
    std::function<void()> HideCallBack;

    void Show(int newLevel, std::function<void()> hideCallBack);
    using PopupUIBase::Show;

    void SpriteLvSet(int newLevel);
    engine::Task<void> ShowAction() override;
    void Hide() override;
    void EscapeDo() override { ClickBlock(ObjBlock.Get()); }
    void ClickBlock(engine::GameObject* tapped);

    static void RegisterTemplate();

protected:
    void Awake() override;

private:
    int level_ = 0;
};
