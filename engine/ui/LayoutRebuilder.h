#pragma once

#include "engine/base/Vector2.h"

namespace engine {
class GameObject;
}

namespace engine::ui {

// Runs the layout of a UI tree: content size fitters and layout groups, parents before children.
class LayoutRebuilder {
public:
    static void Rebuild(GameObject& root);
    // An object's preferred size: its layout element's values where set, else its layout group's,
    // else its text's, else its image sprite's pixel size, else its current size. With
    // `useFitter` false a content size fitter on the object is not consulted (the fitter asks this).
    static Vector2 PreferredSize(const GameObject& object, bool useFitter = true);
};

}  // namespace engine::ui
