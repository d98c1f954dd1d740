#pragma once

namespace engine {

enum class TextureFilter { Nearest, Linear };

// A picture held by a render device. Made by RenderDevice; shared by the sprites that use it.
class Texture {
public:
    virtual ~Texture() = default;
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    int Width() const { return width_; }
    int Height() const { return height_; }
    TextureFilter Filter() const { return filter_; }
    bool IsRenderTarget() const { return renderTarget_; }

protected:
    Texture(int width, int height, TextureFilter filter, bool renderTarget)
        : width_(width), height_(height), filter_(filter), renderTarget_(renderTarget) {}
    void SetFilterValue(TextureFilter filter) { filter_ = filter; }

private:
    friend class RenderDevice;
    int width_;
    int height_;
    TextureFilter filter_;
    bool renderTarget_;
};

}  // namespace engine
