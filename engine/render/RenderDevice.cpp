/*
 * Funnels images, encoded bytes and files into the one virtual CreateTexture, giving nullptr when
 * there are no pixels to use. DrawTriangles counts the work before handing it to the device's own
 * implementation.
 */
#include "engine/render/RenderDevice.h"

namespace engine {

std::shared_ptr<Texture> RenderDevice::CreateTexture(const Image& image, TextureFilter filter) {
    if (image.Empty())
        return nullptr;
    return CreateTexture(image.Width(), image.Height(), image.Bytes(), filter);
}

std::shared_ptr<Texture> RenderDevice::LoadTexture(std::span<const uint8_t> encoded, TextureFilter filter) {
    auto image = Image::Decode(encoded);
    if (!image)
        return nullptr;
    return CreateTexture(*image, filter);
}

std::shared_ptr<Texture> RenderDevice::LoadTextureFile(const std::string& path, TextureFilter filter) {
    auto image = Image::Load(path);
    if (!image)
        return nullptr;
    return CreateTexture(*image, filter);
}

void RenderDevice::DrawTriangles(const Texture* texture, std::span<const Vertex> vertices,
                                 std::span<const int> indices) {
    // Draws without a full triangle return before the counters, so they never show up in the
    // stats.
    if (vertices.empty() || indices.size() < 3)
        return;
    // Integer division ignores leftover indices: 7 indices count as 2 triangles.
    int64_t triangles = static_cast<int64_t>(indices.size() / 3);
    ++stats_.drawCalls;
    stats_.triangles += triangles;
    if (texture != nullptr)
        stats_.texturedTriangles += triangles;
    DrawTrianglesImpl(texture, vertices, indices);
}

}  // namespace engine
