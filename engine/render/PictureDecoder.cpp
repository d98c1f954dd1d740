#include "engine/render/PictureDecoder.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <mutex>

#include "engine/render/PngCodec.h"

namespace engine {

PictureDecoder::Result PictureDecoder::Decode(std::span<const uint8_t> bytes) {
    Result result;
    if (bytes.empty()) {
        result.error = "no bytes";
        return result;
    }
    if ((result.image = PngCodec::Decode(bytes)))
        return result;
    // The loaders' set-up is shared by every thread, so it runs once, here; SDL keeps its error text
    // per thread.
    static std::once_flag loaders;
    std::call_once(loaders, [] { IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG); });
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    SDL_Surface* loaded = IMG_Load_RW(stream, 1);
    if (loaded == nullptr) {
        result.error = IMG_GetError();
        return result;
    }
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (rgba == nullptr) {
        result.error = SDL_GetError();
        return result;
    }
    Image image(rgba->w, rgba->h);
    SDL_LockSurface(rgba);
    auto out = image.MutableBytes();
    for (int row = 0; row < rgba->h; ++row) {
        std::memcpy(out.data() + static_cast<size_t>(row) * image.Pitch(),
                    static_cast<const uint8_t*>(rgba->pixels) + static_cast<size_t>(row) * rgba->pitch,
                    static_cast<size_t>(image.Pitch()));
    }
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    result.image = std::move(image);
    return result;
}

}  // namespace engine
