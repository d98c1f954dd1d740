#include "engine/render/PictureDecoder.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <limits>
#include <mutex>

#include "engine/base/MainThread.h"
#include "engine/render/JpegCodec.h"
#include "engine/render/PngCodec.h"

namespace engine {

namespace {

// SDL keeps its error text per thread; a thread of the worker pool gives it back after each picture.
struct ThreadErrorRelease {
    ~ThreadErrorRelease() {
        if (!MainThread::IsMainThread())
            SDL_TLSCleanup();
    }
};

}  // namespace

PictureDecoder::Result PictureDecoder::Decode(std::span<const uint8_t> bytes) {
    Result result;
    if (bytes.empty()) {
        result.error = "no bytes";
        return result;
    }
    if ((result.image = PngCodec::Decode(bytes)) || (result.image = JpegCodec::Decode(bytes)))
        return result;
    // The loaders' set-up is shared by every thread, so it runs once, here.
    static std::once_flag loaders;
    std::call_once(loaders, [] { IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG); });
    const ThreadErrorRelease release;
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    SDL_Surface* loaded = IMG_Load_RW(stream, 1);
    if (loaded == nullptr) {
        result.error = IMG_GetError();
        return result;
    }
    Image image(loaded->w, loaded->h);
    if (loaded->format->palette == nullptr && !SDL_HasColorKey(loaded)) {
        // Converted straight into the image's rows: no second surface.
        SDL_LockSurface(loaded);
        if (SDL_ConvertPixels(loaded->w, loaded->h, loaded->format->format, loaded->pixels, loaded->pitch,
                              SDL_PIXELFORMAT_RGBA32, image.MutableBytes().data(), image.Pitch()) != 0)
            result.error = SDL_GetError();
        SDL_UnlockSurface(loaded);
    } else if (SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0)) {
        // A palette or a colour key: the surface conversion applies them.
        SDL_LockSurface(rgba);
        for (int row = 0; row < rgba->h; ++row)
            std::memcpy(image.MutableBytes().data() + static_cast<size_t>(row) * image.Pitch(),
                        static_cast<const uint8_t*>(rgba->pixels) + static_cast<size_t>(row) * rgba->pitch,
                        static_cast<size_t>(image.Pitch()));
        SDL_UnlockSurface(rgba);
        SDL_FreeSurface(rgba);
    } else {
        result.error = SDL_GetError();
    }
    SDL_FreeSurface(loaded);
    if (!result.error.empty())
        return result;
    result.image = std::move(image);
    return result;
}

size_t PictureDecoder::PixelBytes(std::span<const uint8_t> bytes) {
    auto big16 = [&bytes](size_t at) { return size_t{bytes[at]} << 8 | bytes[at + 1]; };
    auto big32 = [&big16](size_t at) { return big16(at) << 16 | big16(at + 2); };
    // Four bytes a pixel; a claim past what a size can hold is the most it can.
    auto rgba = [](size_t width, size_t height) {
        constexpr size_t Most = std::numeric_limits<size_t>::max();
        if (height != 0 && width > Most / 4 / height)
            return Most;
        return width * height * 4;
    };
    // PNG: the IHDR chunk comes first.
    if (bytes.size() >= 24 && bytes[0] == 0x89 && bytes[1] == 'P' && bytes[2] == 'N' && bytes[3] == 'G')
        return rgba(big32(16), big32(20));
    // JPEG: the first start-of-frame marker holds the height and the width.
    if (bytes.size() < 4 || bytes[0] != 0xFF || bytes[1] != 0xD8)
        return 0;
    size_t at = 2;
    while (at + 9 < bytes.size()) {
        if (bytes[at] != 0xFF) {
            ++at;
            continue;
        }
        const uint8_t marker = bytes[at + 1];
        if (marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC)
            return rgba(big16(at + 5), big16(at + 7));
        if (marker == 0xD8 || marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7) || marker == 0xFF) {
            at += marker == 0xFF ? 1 : 2;
            continue;
        }
        at += 2 + big16(at + 2);
    }
    return 0;
}

}  // namespace engine
