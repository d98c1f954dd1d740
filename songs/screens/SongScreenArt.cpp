/*
 * Builds sprite names from numbers and puts sprites on images. The name builders check no range,
 * so callers must pass a number the atlas has.
 */
#include "songs/screens/SongScreenArt.h"

#include <utility>

#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "widgets/screen/ScreenLayout.h"

std::string SongScreenArt::Tab(int difficulty) {
    return "Tab_" + std::to_string(difficulty);
}

std::string SongScreenArt::Rank(int rank) {
    return "Rank_" + std::to_string(rank);
}

std::string SongScreenArt::Mark(int index) {
    return "Mark_" + std::to_string(index);
}

void SongScreenArt::Put(engine::ui::Image& image, const std::string& sprite) {
    ScreenLayout::AtlasSprite(image, Atlas, sprite);
}

void SongScreenArt::ShowPicture(engine::ui::Image& image, std::shared_ptr<const engine::Sprite> picture) {
    image.SetSprite(std::move(picture));
    // An image's colour multiplies its sprite, so white shows the picture unchanged.
    image.SetColor(engine::Color::White());
}
