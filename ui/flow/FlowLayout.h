#pragma once

#include <string>

#include "engine/base/Color.h"
#include "engine/base/Vector2.h"
#include "engine/core/GameObject.h"
#include "engine/render/TextLayout.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

// Building blocks of the flow scenes' screens, laid out on a 1920 x 1080 reference canvas
// (positions are relative to the parent's centre).
class FlowLayout {
public:
    static constexpr float ReferenceWidth = 1920.0f;
    static constexpr float ReferenceHeight = 1080.0f;
    // Scene screens draw above the scene background and below the UI station's layers.
    static constexpr int SceneCanvasSortOrder = -10;

    // An overlay canvas scaled from the reference resolution (match 0.5).
    static engine::GameObject& Canvas(const std::string& name, int sortOrder = SceneCanvasSortOrder);
    // An empty node stretched over its parent.
    static engine::GameObject& Stretched(const std::string& name, engine::GameObject& parent);
    static engine::GameObject& Node(const std::string& name, engine::GameObject& parent,
                                    engine::Vector2 centre, engine::Vector2 size);
    static engine::ui::Image& Panel(const std::string& name, engine::GameObject& parent,
                                    engine::Vector2 centre, engine::Vector2 size, engine::Color color);
    static engine::ui::Image& FullScreenPanel(const std::string& name, engine::GameObject& parent,
                                              engine::Color color);
    static engine::ui::Text& Label(const std::string& name, engine::GameObject& parent,
                                   engine::Vector2 centre, engine::Vector2 size, const std::string& text,
                                   int fontSize, engine::Color color,
                                   engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter);
};
