#pragma once

#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

namespace engine {

class RenderDevice;

// On a camera's object: after the camera draws, takes a blurred copy of what it drew (at most
// RefreshRate() times a second; 0 keeps the last copy frozen) for an image to show. Strength 0
// copies without blurring.
class BlurSource : public Behaviour {
public:
    float Strength() const { return strength_; }
    void SetStrength(float strength) { strength_ = strength < 0 ? 0 : strength; }
    float RefreshRate() const { return refreshRate_; }
    void SetRefreshRate(float perSecond) { refreshRate_ = perSecond < 0 ? 0 : perSecond; }

    // The latest blurred copy (null before the first); the sprite covers the whole copy.
    const std::shared_ptr<const Sprite>& BlurredSprite() const { return sprite_; }
    int CaptureCount() const { return captures_; }
    // Asks for a capture after the camera's next draw, whatever the refresh rate.
    void RequestRefresh() { refreshRequested_ = true; }

    // Called by the scene renderer right after the camera drew into `device`'s current target.
    void AfterCameraRendered(RenderDevice& device, const Rect& deviceViewport);

private:
    float strength_ = 0.0f;
    float refreshRate_ = 30.0f;
    bool refreshRequested_ = false;
    double lastCapture_ = -1.0;
    int captures_ = 0;
    std::shared_ptr<Texture> texture_;
    std::shared_ptr<const Sprite> sprite_;
};

}  // namespace engine
