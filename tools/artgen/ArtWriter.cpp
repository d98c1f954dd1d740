/*
 * Stores generated pictures and texts below one root folder, creating folders as needed.
 * WritePicture chooses the encoder by extension and falls back to PNG when JPEG fails. Both write
 * methods report failures on stderr and add a path to the written list only on success.
 */
#include "tools/artgen/ArtWriter.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <fstream>
#include <system_error>

#include "engine/render/PngCodec.h"

namespace artgen {

ArtWriter::ArtWriter(std::filesystem::path root) : root_(std::move(root)) {}

bool ArtWriter::CreateFolder(const std::string& relativePath) {
    std::error_code error;
    std::filesystem::create_directories(root_ / relativePath, error);
    // The error code is tested rather than the return value, because create_directories also
    // returns false when the folder already exists.
    if (error) {
        std::fprintf(stderr, "artgen: cannot create %s: %s\n", relativePath.c_str(), error.message().c_str());
        return false;
    }
    return true;
}

bool ArtWriter::SaveJpeg(const std::filesystem::path& file, const engine::Image& image) {
    // SDL wants a writable pointer and does not copy the pixels, so this copy must live until the
    // surface is freed.
    std::vector<uint8_t> pixels(image.Bytes().begin(), image.Bytes().end());
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), image.Width(), image.Height(),
                                                              32, image.Pitch(), SDL_PIXELFORMAT_RGBA32);
    if (surface == nullptr)
        return false;
    const int result = IMG_SaveJPG(surface, file.string().c_str(), 90);
    SDL_FreeSurface(surface);
    return result == 0;
}

bool ArtWriter::SavePng(const std::filesystem::path& file, const engine::Image& image) {
    const std::vector<uint8_t> png = engine::PngCodec::Encode(image);
    if (png.empty())
        return false;
    // Truncating also discards whatever a failed JPEG attempt may have left under the same name.
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    return static_cast<bool>(out);
}

bool ArtWriter::WritePicture(const std::string& relativePath, const engine::Image& image) {
    const std::filesystem::path file = root_ / relativePath;
    // For a file directly in the root the relative parent is ".", so the root itself gets created.
    if (!CreateFolder(file.parent_path().lexically_relative(root_).generic_string()))
        return false;
    bool saved = false;
    // The comparison is case-sensitive; other extensions go straight to PNG.
    if (file.extension() == ".jpg") {
        saved = SaveJpeg(file, image);
        if (!saved)
            ++jpegFallbacks_;
    }
    if (!saved)
        saved = SavePng(file, image);
    if (!saved) {
        std::fprintf(stderr, "artgen: cannot write %s\n", relativePath.c_str());
        return false;
    }
    written_.push_back(relativePath);
    return true;
}

bool ArtWriter::WriteText(const std::string& relativePath, const std::string& text) {
    const std::filesystem::path file = root_ / relativePath;
    if (!CreateFolder(file.parent_path().lexically_relative(root_).generic_string()))
        return false;
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << text;
    if (!out) {
        std::fprintf(stderr, "artgen: cannot write %s\n", relativePath.c_str());
        return false;
    }
    written_.push_back(relativePath);
    return true;
}

}  // namespace artgen
