#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/render/Color32.h"

namespace engine {

// RGBA pixels in memory, row by row from the top.
class Image {
public:
    Image() = default;
    Image(int width, int height, Color32 fill = {0, 0, 0, 0});
    // Takes over `pixels`, which holds at least width * height * 4 bytes (the rest is dropped; the
    // buffer is not copied). An image of no pixels when it holds fewer.
    static Image Adopt(int width, int height, std::vector<uint8_t>&& pixels);

    // Decodes PNG (or any format SDL_image reads, e.g. JPEG). Empty on failure, with a log line.
    static std::optional<Image> Decode(std::span<const uint8_t> bytes);
    static std::optional<Image> Load(const std::string& path);
    // Writes a PNG, creating the folder when needed. False (and a log line) on failure.
    bool SavePng(const std::string& path) const;

    int Width() const { return width_; }
    int Height() const { return height_; }
    bool Empty() const { return width_ == 0 || height_ == 0; }
    Color32 At(int x, int y) const;
    void Set(int x, int y, Color32 color);
    void Fill(Color32 color);
    // Copies `source` with its top-left corner at (x, y), clipped to this image.
    void Blit(const Image& source, int x, int y);

    std::span<const uint8_t> Bytes() const { return pixels_; }
    std::span<uint8_t> MutableBytes() { return pixels_; }
    int Pitch() const { return width_ * 4; }

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<uint8_t> pixels_;
};

}  // namespace engine
