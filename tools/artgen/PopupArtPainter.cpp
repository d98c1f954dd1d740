#include "tools/artgen/PopupArtPainter.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <numbers>

#include "tools/artgen/BitmapFont.h"
#include "tools/artgen/IconCanvas.h"

namespace artgen {
namespace {

using Color = engine::Color32;
using P = IconPoint;
using C = IconCanvas;

constexpr Color kClear{0, 0, 0, 0};
constexpr Color kGoldLight{255, 236, 150, 255};
constexpr Color kGold{236, 180, 60, 255};
constexpr Color kGoldDark{120, 74, 10, 255};

Color Mix(Color a, Color b, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    auto lerp = [t](uint8_t x, uint8_t y) {
        return static_cast<uint8_t>(std::lround(static_cast<float>(x) + (static_cast<float>(y) - x) * t));
    };
    return {lerp(a.r, b.r), lerp(a.g, b.g), lerp(a.b, b.b), lerp(a.a, b.a)};
}

// Blends `color` over the pixel with the coverage `cover` (0 to 1).
void Over(engine::Image& image, int x, int y, Color color, float cover) {
    const float a = static_cast<float>(color.a) / 255.0f * std::clamp(cover, 0.0f, 1.0f);
    if (a <= 0.0f)
        return;
    const Color under = image.At(x, y);
    const float ua = static_cast<float>(under.a) / 255.0f;
    const float out = a + ua * (1.0f - a);
    auto channel = [&](uint8_t top, uint8_t bottom) {
        return static_cast<uint8_t>(std::lround((top * a + bottom * ua * (1.0f - a)) / out));
    };
    image.Set(x, y,
              {channel(color.r, under.r), channel(color.g, under.g), channel(color.b, under.b),
               static_cast<uint8_t>(std::lround(out * 255.0f))});
}

// A rounded rectangle inset by `inset` pixels with corner radius `radius`, painted per pixel by
// `paint` (u, v from 0 to 1 across the picture) with 4 x 4 samples a pixel.
void RoundRect(engine::Image& image, float inset, float radius,
               const std::function<Color(float, float)>& paint) {
    const int w = image.Width();
    const int h = image.Height();
    const float left = inset;
    const float right = static_cast<float>(w) - inset;
    const float top = inset;
    const float bottom = static_cast<float>(h) - inset;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            int inside = 0;
            for (int sy = 0; sy < 4; ++sy) {
                for (int sx = 0; sx < 4; ++sx) {
                    const float px = static_cast<float>(x) + (static_cast<float>(sx) + 0.5f) / 4.0f;
                    const float py = static_cast<float>(y) + (static_cast<float>(sy) + 0.5f) / 4.0f;
                    const float cx = std::clamp(px, left + radius, right - radius);
                    const float cy = std::clamp(py, top + radius, bottom - radius);
                    const float dx = px - cx;
                    const float dy = py - cy;
                    if (px >= left && px <= right && py >= top && py <= bottom &&
                        dx * dx + dy * dy <= radius * radius)
                        ++inside;
                }
            }
            if (inside > 0)
                Over(image, x, y,
                     paint((static_cast<float>(x) + 0.5f) / static_cast<float>(w),
                           (static_cast<float>(y) + 0.5f) / static_cast<float>(h)),
                     static_cast<float>(inside) / 16.0f);
        }
    }
}

// The popup frame: a gilded border with a clear centre, drawn behind the panel.
engine::Image PopupFrame() {
    engine::Image image(256, 256, kClear);
    RoundRect(image, 0.0f, 28.0f, [](float, float v) { return Mix(kGoldLight, kGoldDark, v); });
    RoundRect(image, 6.0f, 22.0f, [](float, float v) { return Mix(kGold, {150, 96, 20, 255}, v); });
    RoundRect(image, 11.0f, 17.0f, [](float, float) { return Color{40, 30, 20, 255}; });
    return image;
}

// The title ribbon: a red band with a highlight, gold edges and folded tails at both ends.
engine::Image Ribbon() {
    const int w = 760;
    const int h = 130;
    engine::Image image(w, h, kClear);
    auto tail = [&](bool leftSide) {
        for (int y = 30; y < h - 4; ++y) {
            for (int x = 0; x < 130; ++x) {
                const int px = leftSide ? x : w - 1 - x;
                const float notch = 40.0f * (1.0f - std::abs(static_cast<float>(y - 30 - 48) / 48.0f));
                if (static_cast<float>(x) < notch)
                    continue;
                const float shade = static_cast<float>(y - 30) / 96.0f;
                Over(image, px, y, Mix({150, 30, 40, 255}, {90, 14, 24, 255}, shade), 1.0f);
            }
        }
    };
    tail(true);
    tail(false);
    for (int y = 8; y < h - 26; ++y) {
        for (int x = 90; x < w - 90; ++x) {
            const float v = static_cast<float>(y - 8) / static_cast<float>(h - 34);
            Color band = Mix({236, 72, 70, 255}, {150, 24, 36, 255}, v);
            if (y < 20 || y > h - 40)
                band = Mix(kGoldLight, kGold, v);
            Over(image, x, y, band, 1.0f);
        }
    }
    // Shadows where the band folds over its tails.
    for (int y = h - 26; y < h - 10; ++y) {
        for (int x = 90; x < 130; ++x) {
            Over(image, x, y, {60, 8, 16, 255}, 1.0f);
            Over(image, w - 1 - x, y, {60, 8, 16, 255}, 1.0f);
        }
    }
    return image;
}

// Soft golden rays fading out from the centre.
engine::Image Rays() {
    const int size = 512;
    engine::Image image(size, size, kClear);
    const float half = static_cast<float>(size) / 2.0f;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const float dx = (static_cast<float>(x) + 0.5f - half) / half;
            const float dy = (static_cast<float>(y) + 0.5f - half) / half;
            const float r = std::sqrt(dx * dx + dy * dy);
            if (r >= 1.0f)
                continue;
            const float angle = std::atan2(dy, dx);
            const float ray = 0.5f + 0.5f * std::cos(angle * 12.0f);
            const float fade = (1.0f - r) * (1.0f - r);
            const float glow = std::exp(-r * r * 6.0f);
            // Soft enough for the names written over it.
            const float alpha =
                0.75f * std::clamp(fade * (0.25f + 0.55f * ray * ray) + glow * 0.5f, 0.0f, 1.0f);
            Over(image, x, y, {255, 226, 120, static_cast<uint8_t>(alpha * 255.0f)}, 1.0f);
        }
    }
    return image;
}

// A gold frame with a clear centre, to sit over an album picture.
engine::Image AlbumFrame() {
    engine::Image image(256, 256, kClear);
    engine::Image frame(256, 256, kClear);
    RoundRect(frame, 0.0f, 14.0f,
              [](float u, float v) { return Mix(kGoldLight, kGoldDark, (u + v) / 2.0f); });
    RoundRect(frame, 5.0f, 10.0f, [](float u, float v) { return Mix(kGold, kGoldLight, (u + v) / 2.0f); });
    // Cut the centre out.
    for (int y = 12; y < 244; ++y)
        for (int x = 12; x < 244; ++x)
            frame.Set(x, y, kClear);
    image.Blit(frame, 0, 0);
    return image;
}

// A violet glow with sparkles, behind a chart that became playable.
engine::Image ChartGlow() {
    const int size = 512;
    engine::Image image(size, size, kClear);
    C canvas(image, 0, 0, size);
    canvas.Fill(C::Circle({0, 0}, 1.0f), C::Radial({0, 0}, 1.0f, {200, 140, 255, 200}, {120, 60, 220, 0}));
    const std::array<P, 5> spots{P{0.7f, 0.6f}, P{-0.75f, 0.45f}, P{0.6f, -0.7f}, P{-0.55f, -0.7f},
                                 P{0.0f, 0.85f}};
    for (const P& spot : spots)
        canvas.Fill(C::Polygon(C::Star(spot, 0.14f, 0.035f)), Color{255, 250, 220, 255});
    return image;
}

// The level-up burst: a gold star of sixteen points over a warm glow.
engine::Image LevelUpBurst() {
    const int size = 512;
    engine::Image image(size, size, kClear);
    C canvas(image, 0, 0, size);
    canvas.Fill(C::Circle({0, 0}, 1.0f), C::Radial({0, 0}, 1.0f, {255, 220, 120, 180}, {255, 150, 40, 0}));
    std::vector<P> star;
    for (int i = 0; i < 32; ++i) {
        const float angle = static_cast<float>(i) * std::numbers::pi_v<float> / 16.0f;
        const float r = i % 2 == 0 ? 0.92f : 0.55f;
        star.push_back({r * std::cos(angle), r * std::sin(angle)});
    }
    canvas.Fill(C::Polygon(star), C::Radial({0, 0}, 0.92f, {236, 150, 40, 235}, {170, 80, 10, 150}));
    // A darker heart, so that the digits in front stand out.
    canvas.Fill(C::Circle({0, 0}, 0.5f), C::Radial({0, 0}, 0.5f, {90, 40, 10, 220}, {170, 80, 10, 0}));
    return image;
}

// The level-up banner: a red ribbon with "LEVEL UP" in gold letters with a dark edge.
engine::Image LevelUpTitle() {
    engine::Image image = Ribbon();
    const char* text = "LEVEL UP";
    const int scale = 9;
    const int width = BitmapFont::TextWidth(text, scale);
    const int x = (image.Width() - width) / 2;
    const int y = 16;
    for (int dy = -3; dy <= 3; ++dy)
        for (int dx = -3; dx <= 3; ++dx)
            BitmapFont::Draw(image, x + dx, y + dy, text, scale, {70, 20, 10, 255});
    BitmapFont::Draw(image, x, y, text, scale, kGoldLight);
    return image;
}

// The dark card behind the work result's character, with a gold hairline.
engine::Image ResultCard() {
    engine::Image image(650, 170, kClear);
    RoundRect(image, 0.0f, 24.0f, [](float, float) { return kGold; });
    RoundRect(image, 3.0f, 21.0f, [](float u, float v) {
        return Mix({34, 46, 72, 250}, {16, 22, 36, 250}, 0.6f * v + 0.4f * u);
    });
    return image;
}

}  // namespace

std::vector<PopupPicture> PopupArtPainter::Paint() {
    std::vector<PopupPicture> pictures;
    pictures.push_back({"PopupFrame", PopupFrame()});
    pictures.push_back({"Ribbon", Ribbon()});
    pictures.push_back({"Rays", Rays()});
    pictures.push_back({"AlbumFrame", AlbumFrame()});
    pictures.push_back({"ChartGlow", ChartGlow()});
    pictures.push_back({"LevelUpBurst", LevelUpBurst()});
    pictures.push_back({"LevelUpTitle", LevelUpTitle()});
    pictures.push_back({"ResultCard", ResultCard()});
    return pictures;
}

}  // namespace artgen
