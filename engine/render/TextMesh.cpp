/*
 * Walks the laid-out characters in order and adds a textured quad to the draw list for each one
 * that shows. Characters without an effect become plain rectangles; the others have their corners
 * scaled, turned and moved in layout space before the shared transform. The glyph cache is flushed
 * once, after the whole text has requested its glyphs.
 */
#include "engine/render/TextMesh.h"

#include "engine/base/Quaternion.h"
#include "engine/render/DrawList.h"
#include "engine/render/GlyphCache.h"

namespace engine {

void TextMesh::Append(DrawList& list, GlyphCache& glyphs, const TextLayoutResult& layout,
                      const Matrix4x4& transform, float alpha,
                      std::span<const CharacterTransform> perCharacter) {
    const CharacterTransform untouched;
    for (size_t i = 0; i < layout.characters.size(); ++i) {
        const LaidOutCharacter& character = layout.characters[i];
        const CharacterTransform& effect = i < perCharacter.size() ? perCharacter[i] : untouched;
        // The opacities multiply, so 0.5 and 0.5 with alpha 1 give 0.25. A product of zero skips
        // the character before the cache is asked for its glyph.
        float opacity = character.color.a * effect.opacity * alpha;
        if (opacity <= 0.0f || effect.scale == 0.0f)
            continue;
        const CachedGlyph& glyph = glyphs.Get(character.codepoint, character.fontSize, character.bold);
        if (glyph.texture == nullptr)
            continue;

        Vector2 center = character.Cell().Center();
        // The glyph's quad is relative to the pen, so its offsets are added to the baseline
        // position.
        Rect quad{character.pen.x + glyph.quad.x, character.pen.y + glyph.quad.y, glyph.quad.width,
                  glyph.quad.height};
        Color32 color = Color32::FromColor(character.color.WithAlpha(opacity));
        list.SetTexture(glyph.texture);
        Mesh& mesh = list.MeshToAppend();
        bool plain =
            effect.rotation == Vector3::Zero() && effect.scale == 1.0f && effect.offset == Vector3::Zero();
        if (plain) {
            mesh.AddRect(transform, quad, glyph.uv, color);
            continue;
        }
        Quaternion rotation = Quaternion::Euler(effect.rotation);
        Vector3 pivot{center.x, center.y, 0};
        auto place = [&](float x, float y) {
            // Scale comes first, then rotation, then the offset, which is therefore neither scaled
            // nor turned. With centre x 10 and scale 0.5, a corner at x 14 lands at 12 when
            // unrotated.
            Vector3 local = Vector3{x - center.x, y - center.y, 0} * effect.scale;
            return pivot + rotation * local + effect.offset;
        };
        const Rect& uv = glyph.uv;
        // Layout y runs up while v runs down, so the bottom corners take the uv's YMax.
        int a = mesh.AddVertex(transform, place(quad.XMin(), quad.YMin()), color, {uv.XMin(), uv.YMax()});
        int b = mesh.AddVertex(transform, place(quad.XMin(), quad.YMax()), color, {uv.XMin(), uv.YMin()});
        int c = mesh.AddVertex(transform, place(quad.XMax(), quad.YMax()), color, {uv.XMax(), uv.YMin()});
        int d = mesh.AddVertex(transform, place(quad.XMax(), quad.YMin()), color, {uv.XMax(), uv.YMax()});
        mesh.AddQuadIndices(a, b, c, d);
    }
    glyphs.Flush();
}

}  // namespace engine
