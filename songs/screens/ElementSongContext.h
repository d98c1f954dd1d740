#pragma once

#include <functional>
#include <memory>

class SongData;

// What the carousel shares with its cells: the selected index, the click action, and who hears that
// the selected cell has drawn its song.
class ElementSongContext {
public:
    int SelectedIndex = -1;
    std::function<void(int)> OnElementClicked;
    std::function<void(const std::shared_ptr<SongData>&)> OnSelectedDrawn;
};
