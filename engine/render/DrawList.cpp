/*
 * Collects triangles into one mesh and splits its index list into runs that share a texture and
 * clip. Changing either closes the open run, and so do reading the commands and submitting. Submit
 * then replays the runs in order.
 */
#include "engine/render/DrawList.h"

#include <span>

#include "engine/render/RenderDevice.h"

namespace engine {

void DrawList::CloseRun() {
    // An empty run is dropped. With 6 indices under one texture and 12 under the next, the
    // commands cover {0, 6} and {6, 12}.
    int end = static_cast<int>(mesh_.indices.size());
    if (end == runStart_)
        return;
    commands_.push_back(Command{texture_, clip_, runStart_, end - runStart_});
    runStart_ = end;
}

void DrawList::SetTexture(const Texture* texture) {
    if (texture == texture_)
        return;
    CloseRun();
    texture_ = texture;
}

void DrawList::SetClipRect(std::optional<Rect> clip) {
    if (clip == clip_)
        return;
    CloseRun();
    clip_ = clip;
}

const std::vector<DrawList::Command>& DrawList::Commands() {
    CloseRun();
    return commands_;
}

void DrawList::Submit(RenderDevice& device) {
    CloseRun();
    // The device's own clip is put back at the end, and it is set only when a run needs a
    // different one.
    std::optional<Rect> previousClip = device.ClipRect();
    std::optional<Rect> currentClip = previousClip;
    std::span<const Vertex> vertices(mesh_.vertices);
    for (const Command& command : commands_) {
        if (command.clip != currentClip) {
            device.SetClipRect(command.clip);
            currentClip = command.clip;
        }
        device.DrawTriangles(
            command.texture, vertices,
            std::span<const int>(mesh_.indices).subspan(command.firstIndex, command.indexCount));
    }
    if (currentClip != previousClip)
        device.SetClipRect(previousClip);
}

void DrawList::Clear() {
    mesh_.Clear();
    commands_.clear();
    texture_ = nullptr;
    clip_.reset();
    runStart_ = 0;
}

}  // namespace engine
