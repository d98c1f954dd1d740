#pragma once

#include <optional>
#include <vector>

#include "engine/base/Rect.h"
#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"

namespace engine {

class RenderDevice;

// A batch of triangles with the texture and clip rectangle of each run, built during a frame and
// submitted to a device in order. The textures must outlive the submit. Clearing keeps capacity.
class DrawList {
public:
    struct Command {
        const Texture* texture = nullptr;
        std::optional<Rect> clip;
        int firstIndex = 0;
        int indexCount = 0;
    };

    // Later appended triangles use this texture (null = untextured) and clip (device pixels).
    void SetTexture(const Texture* texture);
    void SetClipRect(std::optional<Rect> clip);
    // Append triangles here after SetTexture / SetClipRect.
    Mesh& MeshToAppend() { return mesh_; }

    void Submit(RenderDevice& device);
    void Clear();

    const Mesh& GetMesh() const { return mesh_; }
    // The runs so far (closing the last one).
    const std::vector<Command>& Commands();

private:
    void CloseRun();

    Mesh mesh_;
    std::vector<Command> commands_;
    const Texture* texture_ = nullptr;
    std::optional<Rect> clip_;
    int runStart_ = 0;
};

}  // namespace engine
