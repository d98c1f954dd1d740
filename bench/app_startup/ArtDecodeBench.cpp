// The generated art of the built content folder decoded as the start-up decodes it: every PNG of the
// art folders, read by engine::PictureDecoder from the files as they are written now (unfiltered rows,
// deflated at a low level). The baseline decodes the same pixels written as before (SDL_image's PNG
// writer: libpng's default level and filter search) through SDL_image, as the pictures were decoded
// before. Both end with the same pixels; the counters give the bytes on disk of each.
#include <SDL.h>
#include <SDL_image.h>
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "bench/support/BenchSupport.h"
#include "engine/render/Image.h"
#include "engine/render/PictureDecoder.h"
#include "engine/storage/TextFile.h"

namespace {

// The same index in both lists is the same picture, so the two benchmarks decode equal pixels in
// equal order. The byte counts are sums over all the pictures.
struct Art {
    std::vector<std::vector<uint8_t>> now;
    std::vector<std::vector<uint8_t>> before;
    size_t nowBytes = 0;
    size_t beforeBytes = 0;
    size_t pixelBytes = 0;
};

// Encodes through a file and reads it back; nullopt when the surface, the writing or the reading
// fails.
std::optional<std::vector<uint8_t>> WrittenAsBefore(const engine::Image& image,
                                                    const std::filesystem::path& file) {
    // The surface borrows the image's pixels without a copy, so the image must outlive it. SDL
    // takes a non-const pointer, hence the cast; saving only reads them.
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(image.Bytes().data()), image.Width(),
                                           image.Height(), 32, image.Pitch(), SDL_PIXELFORMAT_RGBA32);
    if (surface == nullptr)
        return std::nullopt;
    const int saved = IMG_SavePNG(surface, file.c_str());
    SDL_FreeSurface(surface);
    if (saved != 0)
        return std::nullopt;
    return engine::TextFile::ReadBytes(file);
}

// Loaded once, on the first call, and shared by both benchmarks. They call it before their timed
// loops, so reading and re-encoding the files is never measured.
const Art& TheArt() {
    static const Art art = [] {
        Art loaded;
        const std::filesystem::path root = std::filesystem::path(BRIM_CONTENT_DIR) / "Art";
        // The process id keeps two bench processes running at once out of each other's scratch
        // file.
        const std::filesystem::path scratch =
            std::filesystem::temp_directory_path() / ("brim-bench-art-decode-" + std::to_string(::getpid()));
        std::filesystem::create_directories(scratch);
        std::error_code error;
        // With the error code, a missing art folder gives an empty range instead of an exception,
        // and the benchmarks then report that there is no art.
        for (const auto& entry : std::filesystem::recursive_directory_iterator(root, error)) {
            if (!entry.is_regular_file() || entry.path().extension() != ".png")
                continue;
            std::optional<std::vector<uint8_t>> bytes = engine::TextFile::ReadBytes(entry.path());
            if (!bytes)
                continue;
            engine::PictureDecoder::Result decoded = engine::PictureDecoder::Decode(*bytes);
            if (!decoded.image)
                continue;
            // Every picture reuses the one scratch file, which works because its bytes are read
            // back before the next is written.
            std::optional<std::vector<uint8_t>> before =
                WrittenAsBefore(*decoded.image, scratch / "picture.png");
            // A picture that fails at any step is left out of both lists, which keeps them paired.
            if (!before)
                continue;
            // The sizes are added before the moves below empty the vectors.
            loaded.nowBytes += bytes->size();
            loaded.beforeBytes += before->size();
            loaded.pixelBytes += decoded.image->Bytes().size();
            loaded.now.push_back(std::move(*bytes));
            loaded.before.push_back(std::move(*before));
        }
        std::filesystem::remove_all(scratch, error);
        return loaded;
    }();
    return art;
}

// The decoder before: SDL_image, then the surface converted to RGBA and copied into an image.
std::optional<engine::Image> DecodeAsBefore(const std::vector<uint8_t>& bytes) {
    // The final 1 lets SDL_image free the RWops itself, also when the load fails.
    SDL_Surface* loaded = IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1);
    if (loaded == nullptr)
        return std::nullopt;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (rgba == nullptr)
        return std::nullopt;
    engine::Image image(rgba->w, rgba->h);
    // Copied row by row because SDL may pad its rows, so the two pitches can differ.
    for (int row = 0; row < rgba->h; ++row)
        std::memcpy(image.MutableBytes().data() + static_cast<size_t>(row) * image.Pitch(),
                    static_cast<const uint8_t*>(rgba->pixels) + static_cast<size_t>(row) * rgba->pitch,
                    static_cast<size_t>(image.Pitch()));
    SDL_FreeSurface(rgba);
    return image;
}

// Megabytes are decimal: 25,000,000 bytes show as 25. The throughput counts decoded pixels, not
// file bytes, so both benchmarks are rated on the same amount of work although their files differ
// in size.
void Counters(benchmark::State& state, size_t fileBytes) {
    const Art& art = TheArt();
    state.counters["pictures"] = static_cast<double>(art.now.size());
    state.counters["file_MB"] = static_cast<double>(fileBytes) / 1e6;
    state.counters["pixel_MB"] = static_cast<double>(art.pixelBytes) / 1e6;
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * art.pixelBytes));
}

void BM_DecodeTheArt(benchmark::State& state) {
    const Art& art = TheArt();
    if (art.now.empty()) {
        state.SkipWithError("no art in the content folder");
        return;
    }
    for (auto _ : state) {
        for (const std::vector<uint8_t>& bytes : art.now) {
            engine::PictureDecoder::Result decoded = engine::PictureDecoder::Decode(bytes);
            // Keeps the compiler from dropping a decode whose result is not used.
            benchmark::DoNotOptimize(decoded.image);
        }
    }
    Counters(state, art.nowBytes);
}
BENCHMARK(BM_DecodeTheArt)->Unit(benchmark::kMillisecond);

void BM_DecodeTheArtAsWrittenBefore(benchmark::State& state) {
    const Art& art = TheArt();
    if (art.before.empty()) {
        state.SkipWithError("no art in the content folder");
        return;
    }
    for (auto _ : state) {
        for (const std::vector<uint8_t>& bytes : art.before) {
            std::optional<engine::Image> image = DecodeAsBefore(bytes);
            benchmark::DoNotOptimize(image);
        }
    }
    Counters(state, art.beforeBytes);
}
BENCHMARK(BM_DecodeTheArtAsWrittenBefore)->Unit(benchmark::kMillisecond);

// Initialised before main, so the comparison is known when the benchmarks run. The names must
// match the registered functions.
const bool compared = [] {
    brim::bench::CompareWith("BM_DecodeTheArt", "BM_DecodeTheArtAsWrittenBefore",
                             "the same pixels written and decoded as before");
    return true;
}();

}  // namespace
