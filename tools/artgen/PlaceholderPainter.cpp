#include "tools/artgen/PlaceholderPainter.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "tools/artgen/BitmapFont.h"

namespace artgen {
namespace {

constexpr int kBorder = 3;

engine::Color32 Scaled(engine::Color32 color, float factor) {
    auto channel = [factor](uint8_t value) {
        return static_cast<uint8_t>(std::clamp(static_cast<float>(value) * factor, 0.0f, 255.0f));
    };
    return {channel(color.r), channel(color.g), channel(color.b), color.a};
}

// Moves each channel halfway to white, so 90 becomes 90 + 165 / 2 = 172, and leaves alpha alone.
engine::Color32 Lighter(engine::Color32 color) {
    auto channel = [](uint8_t value) { return static_cast<uint8_t>(value + (255 - value) / 2); };
    return {channel(color.r), channel(color.g), channel(color.b), color.a};
}

bool InsideShape(Shape shape, float u, float v) {
    // u, v in [-1, 1] around the centre of the shape's square.
    switch (shape) {
        case Shape::Circle:
            return u * u + v * v <= 1.0f;
        case Shape::Diamond:
            return std::fabs(u) + std::fabs(v) <= 1.0f;
        case Shape::Square:
            return std::fabs(u) <= 0.8f && std::fabs(v) <= 0.8f;
        case Shape::Triangle:
            // The tip is at v = -1 and the sides widen with v, up to a half width of 0.95 at the
            // base, v = 0.9.
            return v <= 0.9f && std::fabs(u) <= (v + 1.0f) * 0.5f;
        case Shape::Ring: {
            // This is the squared radius, so the hole's edge at 0.45 lies at about 0.67 of the
            // outer radius.
            const float r = u * u + v * v;
            return r <= 1.0f && r >= 0.45f;
        }
    }
    return false;
}

// Drops pixels outside the image, so a placeholder may hang over its edges.
void Set(engine::Image& image, int x, int y, engine::Color32 color) {
    if (x >= 0 && y >= 0 && x < image.Width() && y < image.Height())
        image.Set(x, y, color);
}

}  // namespace

engine::Color32 PlaceholderPainter::ColorFor(const std::string& name) {
    // FNV-1a over the bytes, with unsigned wraparound. Reading them as unsigned char keeps the
    // result the same where plain char is signed. Changing the hash recolours existing names.
    uint32_t hash = 2166136261u;
    for (unsigned char c : name)
        hash = (hash ^ c) * 16777619u;
    // A saturated, mid-dark colour so white labels stay readable.
    const float hue = static_cast<float>(hash % 360u);
    const float c = 0.55f;
    // The usual hue to RGB conversion: c is the spread between the strongest and weakest channel,
    // m the weakest channel's level. Hue 90 falls in sector 1 with x = 0.275, which gives red 108,
    // green about 178 and blue 38.
    const float x = c * (1.0f - std::fabs(std::fmod(hue / 60.0f, 2.0f) - 1.0f));
    const float m = 0.15f;
    float r = 0, g = 0, b = 0;
    const int sector = static_cast<int>(hue / 60.0f);
    switch (sector) {
        case 0:
            r = c, g = x;
            break;
        case 1:
            r = x, g = c;
            break;
        case 2:
            g = c, b = x;
            break;
        case 3:
            g = x, b = c;
            break;
        case 4:
            r = x, b = c;
            break;
        default:
            r = c, b = x;
            break;
    }
    auto byte = [m](float value) { return static_cast<uint8_t>(std::lround((value + m) * 255.0f)); };
    return {byte(r), byte(g), byte(b), 255};
}

void PlaceholderPainter::PaintInto(engine::Image& image, int x, int y, const Placeholder& placeholder) {
    const int width = placeholder.width;
    const int height = placeholder.height;
    const engine::Color32 field = placeholder.color;
    const engine::Color32 shape = Lighter(field);
    const engine::Color32 border = Scaled(field, 0.45f);
    // The shape's square is three fifths of the shorter side, in whole pixels: 128 gives 76.
    const int side = std::min(width, height) * 3 / 5;
    const float half = static_cast<float>(side) / 2.0f;
    const float centreX = static_cast<float>(width) / 2.0f;
    const float centreY = static_cast<float>(height) / 2.0f;
    for (int py = 0; py < height; ++py) {
        for (int px = 0; px < width; ++px) {
            // A picture no more than 6 pixels wide or high is all border.
            const bool edge = px < kBorder || py < kBorder || px >= width - kBorder || py >= height - kBorder;
            engine::Color32 color = field;
            if (edge) {
                color = border;
            } else if (half > 0.0f) {
                const float u = (static_cast<float>(px) + 0.5f - centreX) / half;
                const float v = (static_cast<float>(py) + 0.5f - centreY) / half;
                if (InsideShape(placeholder.shape, u, v))
                    color = shape;
            }
            Set(image, x + px, y + py, color);
        }
    }
    // The label: as large as fits, centred, with a dark shadow.
    const int room = width - 2 * (kBorder + 2);
    // Tries scales 4 down to 1 and accepts 1 even if the label is still too wide. The text then
    // starts 5 pixels from the left edge, through the max below, and runs on to the right.
    int scale = 4;
    while (scale > 1 && BitmapFont::TextWidth(placeholder.label, scale) > room)
        --scale;
    const int textWidth = BitmapFont::TextWidth(placeholder.label, scale);
    const int textX = x + std::max(kBorder + 2, (width - textWidth) / 2);
    const int textY = y + (height - BitmapFont::GlyphHeight * scale) / 2;
    // The shadow goes first, one pixel right and down, so that the white text covers most of it.
    BitmapFont::Draw(image, textX + 1, textY + 1, placeholder.label, scale, {0, 0, 0, 255});
    BitmapFont::Draw(image, textX, textY, placeholder.label, scale, {255, 255, 255, 255});
}

engine::Image PlaceholderPainter::Paint(const Placeholder& placeholder) {
    engine::Image image(placeholder.width, placeholder.height, {0, 0, 0, 0});
    PaintInto(image, 0, 0, placeholder);
    return image;
}

}  // namespace artgen
