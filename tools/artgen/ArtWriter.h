#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/render/Image.h"

namespace artgen {

// Writes the generated files below the content folder. Pictures named ".jpg" are JPEG when SDL_image
// can write JPEG, otherwise PNG data under the ".jpg" name (the loaders tell formats apart by content).
// PNG is written by engine::PngCodec, lossless and quick to decode at start-up.
class ArtWriter {
public:
    explicit ArtWriter(std::filesystem::path root);

    bool WritePicture(const std::string& relativePath, const engine::Image& image);
    bool WriteText(const std::string& relativePath, const std::string& text);
    bool CreateFolder(const std::string& relativePath);

    const std::vector<std::string>& Written() const { return written_; }
    // Pictures named ".jpg" that hold PNG data.
    int JpegFallbacks() const { return jpegFallbacks_; }

private:
    bool SaveJpeg(const std::filesystem::path& file, const engine::Image& image);
    static bool SavePng(const std::filesystem::path& file, const engine::Image& image);

    std::filesystem::path root_;
    std::vector<std::string> written_;
    int jpegFallbacks_ = 0;
};

}  // namespace artgen
