#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/base/Color.h"
#include "engine/core/Behaviour.h"

namespace engine {

struct RenderContext;

// A component that draws in the world. Enabled renderers on active objects register themselves;
// the scene renderer draws them per camera by sorting order (ties in enable order).
class Renderer : public Behaviour {
public:
    int SortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }
    // Is drawn by cameras (false hides it without disabling its updates).
    bool Visible() const { return visible_; }
    void SetVisible(bool visible) { visible_ = visible; }

    virtual void Draw(RenderContext& context) = 0;

    // Colour properties of the material it draws with, by name ("_Color", "_TintColor"). A renderer
    // whose material has no such property reads nothing and ignores the write (returns false).
    virtual std::optional<Color> MaterialColor(std::string_view property) const {
        (void)property;
        return std::nullopt;
    }
    virtual bool SetMaterialColor(std::string_view property, Color color) {
        (void)property;
        (void)color;
        return false;
    }

    // The renderers enabled now, in enable order.
    static const std::vector<Renderer*>& Enabled();

protected:
    Renderer() = default;
    // Subclasses that override these call the base first (they keep the registry).
    void OnEnable() override;
    void OnDisable() override;

private:
    int sortingOrder_ = 0;
    bool visible_ = true;
};

}  // namespace engine
