#pragma once

#include <memory>
#include <string>

namespace engine {
class Sprite;
}
namespace engine::ui {
class Image;
}

// The sprites of the song screens' atlas ("SongScreenAtlas" of the sprite-atlas group).
class SongScreenArt {
public:
    static constexpr const char* Atlas = "SongScreenAtlas";
    static constexpr const char* SongPanel = "Panel_Song";
    static constexpr const char* CardFrame = "Card_Frame";
    static constexpr const char* ScorePanel = "Panel_Score";
    static constexpr const char* CountsPanel = "Panel_Counts";
    static constexpr const char* Cell = "Cell_Song";
    static constexpr const char* CellSelected = "Cell_Selected";
    static constexpr const char* PlayButton = "Button_Play";
    static constexpr const char* PlayButtonOff = "Button_PlayOff";
    static constexpr const char* NewRecord = "Ribbon_New";
    static constexpr const char* RoundButton = "Button_Round";
    static constexpr const char* InfoButton = "Button_Info";

    // "Tab_1" … "Tab_5": the difficulty tabs and badges.
    static std::string Tab(int difficulty);
    // "Rank_1" … "Rank_8": the rank letter plates.
    static std::string Rank(int rank);
    // "Mark_0" … "Mark_3": not cleared, cleared, full combo, all perfect.
    static std::string Mark(int index);

    // Puts the sprite on the image once the atlas has loaded (the image keeps its colour until then).
    static void Put(engine::ui::Image& image, const std::string& sprite);
    // Shows a picture (an album cover) as it is: the image takes the sprite and drops the tint it had
    // as an empty frame or from a locked look.
    static void ShowPicture(engine::ui::Image& image, std::shared_ptr<const engine::Sprite> picture);
};
