#pragma once

#include <functional>
#include <utility>

#include "engine/tween/TweenCore.h"
#include "engine/tween/TweenValueTraits.h"

namespace engine {

// Adds an offset that depends on progress (a shake, a punch, a path) to a value captured at the start.
template <typename T>
class OffsetTween : public TweenCore {
public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(T)>;
    using Offset = std::function<T(float progress)>;

    OffsetTween(Getter getter, Setter setter, Offset offset)
        : getter_(std::move(getter)), setter_(std::move(setter)), offset_(std::move(offset)) {}

protected:
    void Startup() override { origin_ = getter_(); }
    void ApplyValue(float eased, int increments) override {
        (void)increments;
        setter_(TweenValueTraits<T>::Add(origin_, offset_(eased)));
    }

private:
    Getter getter_;
    Setter setter_;
    Offset offset_;
    T origin_{};
};

}  // namespace engine
