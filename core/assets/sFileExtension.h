#pragma once

// The file extensions callers pass to the asset loads.
struct sFileExtension {
    // Object templates are builders registered in code; their addresses end in this.
    static constexpr const char* Template = ".template";
    static constexpr const char* Asset = ".asset";
    static constexpr const char* SpriteAtlas = ".spriteatlas";
    static constexpr const char* Material = ".mat";
    static constexpr const char* Sprite_PNG = ".png";
    static constexpr const char* Sprite_JPG = ".jpg";
    static constexpr const char* TextAsset_JSON = ".json";
    static constexpr const char* TextAsset_XML = ".xml";
    static constexpr const char* Audio_WAV = ".wav";
    static constexpr const char* Audio_OGG = ".ogg";
    static constexpr const char* Audio_MP3 = ".mp3";
    static constexpr const char* Font_TTF = ".ttf";
    static constexpr const char* Font_OTF = ".otf";
};
