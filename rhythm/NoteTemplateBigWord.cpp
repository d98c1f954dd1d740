/*
 * Assembles the big word's template: a text child and three picture children under the root, each
 * with a pop-in tween. GameBigWord on the root receives plain pointers to the label and the
 * tweens, so these children must live as long as it uses them.
 */
#include "rhythm/NoteTemplateBuilders.h"

#include <string>

#include "core/tween/Tool_Tween.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/WorldText.h"
#include "engine/tween/ScriptEase.h"
#include "rhythm/GameBigWord.h"
#include "rhythm/NoteTemplateParts.h"

namespace {

// A tween component that pops its object in: scale from 0.6 to its size, alpha from 0 to 1.
Tool_Tween& PopIn(engine::GameObject& object, Tool_Tween::RendererMode mode) {
    auto& tween = object.AddComponent<Tool_Tween>();
    tween.MyRendererMode = mode;
    tween.ResetForAuthoring();
    tween.ScaleFlag = true;
    tween.ScaleSetMode.Mode = TweenStyle::FormTo;
    tween.ScaleSetMode.UseRatio = true;
    tween.ScaleSetMode.Form = {0.6f, 0.6f, 0.6f};
    tween.ScaleSetMode.To = {1.0f, 1.0f, 1.0f};
    tween.ScaleSetMode.Time = 0.3f;
    // OutBack overshoots its target before settling, so the object briefly grows past full size;
    // the linear fade takes the same 0.3 s, and both end together.
    tween.ScaleSetMode.EaseType = engine::ScriptEase::OutBack;
    tween.ColorFlag = true;
    tween.ColorSetMode.Mode = TweenStyle::FormTo;
    tween.ColorSetMode.Form = {1.0f, 1.0f, 1.0f, 0.0f};
    tween.ColorSetMode.To = {1.0f, 1.0f, 1.0f, 1.0f};
    tween.ColorSetMode.Time = 0.3f;
    tween.ColorSetMode.EaseType = engine::ScriptEase::Linear;
    tween.ColorSetMode.MaterialType = "_Color";
    return tween;
}

}  // namespace

void NoteTemplateBuilders::BigWord(engine::GameObject& root) {
    auto& bigWord = root.AddComponent<GameBigWord>();
    engine::GameObject& text = engine::GameObject::Create("BigWord", &root);
    text.GetTransform().SetLocalEulerAngles(NoteTemplateParts::FlatRotation);
    auto& label = text.AddComponent<engine::WorldText>();
    label.SetUnitsPerPixel(0.16f);
    label.SetFontSize(270);
    label.SetColor({1.0f, 1.0f, 1.0f, 0.9f});
    label.SetBoxSize({300.0f, 60.0f});
    label.SetSortingOrder(1);
    bigWord.BigWordTextList.push_back(&label);
    // The text is faded through the Mesh mode and the pictures below through Sprite, matching what
    // draws each of them.
    bigWord.BigWordObj = &PopIn(text, Tool_Tween::RendererMode::Mesh);
    // Names count from 1 but the list from 0: Picture1, which shows BigWordPicture1, is
    // BgTypeObj[0]. Changing the order of creation changes which picture an index means.
    for (int i = 1; i <= 3; ++i) {
        engine::SpriteRenderer& picture = NoteTemplateParts::Picture(
            root, "Picture" + std::to_string(i), "BigWordPicture" + std::to_string(i), 90.0f, 1);
        picture.GetTransform().SetLocalEulerAngles(NoteTemplateParts::FlatRotation);
        bigWord.BgTypeObj.push_back(&PopIn(picture.GetGameObject(), Tool_Tween::RendererMode::Sprite));
    }
}
