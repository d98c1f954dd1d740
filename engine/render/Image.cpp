/*
 * Holds tightly packed RGBA bytes and moves them between memory, SDL surfaces and PNG files. Pixel
 * access is bounds-checked, and a failed decode or load gives an empty optional.
 */
#include "engine/render/Image.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <filesystem>

#include "engine/base/Log.h"
#include "engine/render/PictureDecoder.h"

namespace engine {

// Negative sizes become 0. The buffer size is computed from the clamped members, so they must stay
// declared before pixels_.
Image::Image(int width, int height, Color32 fill)
    : width_(width > 0 ? width : 0),
      height_(height > 0 ? height : 0),
      pixels_(static_cast<size_t>(width_) * height_ * 4) {
    // The bytes start at zero, which is already transparent black.
    if (fill != Color32{0, 0, 0, 0})
        Fill(fill);
}

Image Image::Adopt(int width, int height, std::vector<uint8_t>&& pixels) {
    Image image;
    // Widening to size_t before multiplying keeps large pictures from overflowing int.
    const size_t size = width > 0 && height > 0 ? static_cast<size_t>(width) * height * 4 : 0;
    // The buffer is moved from only after this check, so a rejected one stays with the caller.
    if (size == 0 || pixels.size() < size)
        return image;
    image.width_ = width;
    image.height_ = height;
    image.pixels_ = std::move(pixels);
    image.pixels_.resize(size);
    return image;
}

namespace {

// Takes ownership of the surface and frees it even when conversion fails. RGBA32 means the byte
// order r, g, b, a on any platform.
std::optional<Image> FromSurface(SDL_Surface* loaded) {
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (rgba == nullptr)
        return std::nullopt;
    Image image(rgba->w, rgba->h);
    SDL_LockSurface(rgba);
    auto out = image.MutableBytes();
    for (int row = 0; row < rgba->h; ++row) {
        // Copied row by row because an SDL surface may pad its rows, while an Image does not.
        std::memcpy(out.data() + static_cast<size_t>(row) * image.Pitch(),
                    static_cast<const uint8_t*>(rgba->pixels) + static_cast<size_t>(row) * rgba->pitch,
                    static_cast<size_t>(image.Pitch()));
    }
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return image;
}

}  // namespace

std::optional<Image> Image::Decode(std::span<const uint8_t> bytes) {
    PictureDecoder::Result decoded = PictureDecoder::Decode(bytes);
    if (!decoded.image)
        Log::Error("Image decode failed: " + decoded.error);
    // A member is not moved implicitly on return; without std::move the pixels would be copied.
    return std::move(decoded.image);
}

std::optional<Image> Image::Load(const std::string& path) {
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (loaded == nullptr) {
        Log::Error("Image load failed: " + path + ": " + IMG_GetError());
        return std::nullopt;
    }
    return FromSurface(loaded);
}

bool Image::SavePng(const std::string& path) const {
    if (Empty()) {
        Log::Error("Image save failed (empty image): " + path);
        return false;
    }
    // A folder error is not reported here, because the write below then fails and logs it.
    std::error_code ignored;
    auto folder = std::filesystem::path(path).parent_path();
    if (!folder.empty())
        std::filesystem::create_directories(folder, ignored);
    // The surface borrows the pixels, so freeing it leaves them alone. Saving only reads them,
    // which makes the const_cast acceptable.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(pixels_.data()), width_,
                                                              height_, 32, Pitch(), SDL_PIXELFORMAT_RGBA32);
    if (surface == nullptr)
        return false;
    int result = IMG_SavePNG(surface, path.c_str());
    SDL_FreeSurface(surface);
    if (result != 0) {
        Log::Error("Image save failed: " + path + ": " + IMG_GetError());
        return false;
    }
    return true;
}

// Outside the image this reads transparent black, and Set does nothing, so callers may run over
// the edges.
Color32 Image::At(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_)
        return {0, 0, 0, 0};
    const uint8_t* p = pixels_.data() + (static_cast<size_t>(y) * width_ + x) * 4;
    return {p[0], p[1], p[2], p[3]};
}

void Image::Set(int x, int y, Color32 c) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_)
        return;
    uint8_t* p = pixels_.data() + (static_cast<size_t>(y) * width_ + x) * 4;
    p[0] = c.r;
    p[1] = c.g;
    p[2] = c.b;
    p[3] = c.a;
}

void Image::Fill(Color32 c) {
    for (size_t i = 0; i + 3 < pixels_.size(); i += 4) {
        pixels_[i] = c.r;
        pixels_[i + 1] = c.g;
        pixels_[i + 2] = c.b;
        pixels_[i + 3] = c.a;
    }
}

// Overwrites the target bytes, alpha included, with no blending.
void Image::Blit(const Image& source, int x, int y) {
    for (int row = 0; row < source.height_; ++row) {
        int targetY = y + row;
        if (targetY < 0 || targetY >= height_)
            continue;
        // Source columns that land inside this image. With x = -3, a source 10 wide and a target 5
        // wide, columns 3 to 7 are copied to 0 to 4.
        int firstColumn = std::max(0, -x);
        int lastColumn = std::min(source.width_, width_ - x);
        if (firstColumn >= lastColumn)
            continue;
        std::memcpy(pixels_.data() + (static_cast<size_t>(targetY) * width_ + x + firstColumn) * 4,
                    source.pixels_.data() + (static_cast<size_t>(row) * source.width_ + firstColumn) * 4,
                    static_cast<size_t>(lastColumn - firstColumn) * 4);
    }
}

}  // namespace engine
