#pragma once

#include <array>
#include <memory>
#include <string>

namespace engine {
class Sprite;
}

// One announcement page ready for display, its texts and pictures by language index.
struct AnnouncementUIData {
    static constexpr int Index_zhTW = 0;
    static constexpr int Index_zhCN = 1;
    static constexpr int Index_en = 2;
    static constexpr int Index_ja = 3;
    static constexpr int LanguageCount = 4;

    int ID = 0;
    std::array<std::string, LanguageCount> Titles;
    std::array<std::string, LanguageCount> Contents;
    // An empty slot shows that language's title and text instead.
    std::array<std::shared_ptr<const engine::Sprite>, LanguageCount> SpritesImg;
    // "" when none (or when the address is not http or https).
    std::string Url;

    // The index of the current game language: Traditional or plain Chinese 0, Simplified Chinese 1,
    // Japanese 3, any other 2.
    static int NowLanguageIndex();
};
