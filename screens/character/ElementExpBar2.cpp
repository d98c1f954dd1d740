/*
 * Builds a two-layer experience bar with its figures to the right and feeds it a character's level
 * and experience. Build makes the track, the layers and the label, and hands them to the fields
 * inherited from WorkResultExpBar. SetCharacter then picks between the top-level look and the
 * level's need from the upgrade table.
 */
#include "screens/character/ElementExpBar2.h"

#include <cmath>

#include "data/tables/manager/TableManager.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "player/character/CharacterManager.h"
#include "widgets/screen/ScreenLayout.h"

ElementExpBar2& ElementExpBar2::Build(engine::GameObject& parent, const char* name, engine::Vector2 position,
                                      float width, float height) {
    using L = ScreenLayout;
    // The figures stand beyond the bar's end, on the track: no fill runs under them.
    const float figures = FiguresWidth(height);
    engine::ui::Image& track =
        L::Box(parent, name, position, {width + figures + 8.0f, height + 8.0f}, {0.05f, 0.07f, 0.11f, 1.0f});
    auto& bar = track.GetGameObject().AddComponent<ElementExpBar2>();
    bar.DefaultSizeX = width;
    auto layer = [&](const char* layerName, engine::Color color) {
        // The layers begin with no width at the left end of the track's content. With the defaults
        // the figures take 126 units, so the start is -(315 + 126) / 2 = -220.5.
        engine::ui::Image& image = L::Box(track.GetGameObject(), layerName, {-(width + figures) / 2.0f, 0.0f},
                                          {0.0f, height}, color);
        // The pivot on the left edge keeps that edge in place, so a layer grows to the right only.
        image.GetGameObject().GetRectTransform()->SetPivot({0.0f, 0.5f});
        return image.GetGameObject().GetRectTransform();
    };
    bar.RectTransformBack = layer("BarAdd", {0.18f, 0.55f, 0.30f, 1.0f});
    bar.RectTransformFront = layer("BarNow", {0.14f, 0.46f, 0.80f, 1.0f});
    // With the defaults the label is centred on 157.5 and begins at 94.5, just where a full layer
    // of 315 units ends.
    bar.TextExp = &L::Label(track.GetGameObject(), "TextExp", {width / 2.0f, 0.0f}, {figures, height},
                            static_cast<int>(height * 0.8f), engine::Color::White());
    return bar;
}

float ElementExpBar2::FiguresWidth(float height) {
    return std::round(height * 4.2f);
}

void ElementExpBar2::SetCharacter(int level, int exp, int addExp) {
    if (level >= CharacterManager::MaxLevel) {
        SetMaxLv();
        return;
    }
    const CharacterUpgradeData* row = TableManager::CharacterUpgradeTable.GetData(level);
    // A level without a table row gets a need of -1.
    maxExpValue = row != nullptr ? row->Nextupexp : -1;
    SetNowExpValue(static_cast<float>(exp));
    // The preview is the total and not the gain alone: 40 saved and 25 gained give 65.
    SetAddExpValue(static_cast<float>(exp + addExp));
}
