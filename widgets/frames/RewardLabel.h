#pragma once

#include <optional>
#include <string>

namespace engine::ui {
class Text;
}

// The label of a reward of the non-inventory ids: 3 to 9 (player head, song, chart unlocks,
// character) show the reward's name; 10 (story progress) leaves the label; every other id shows
// its count in the cell's own format.
class RewardLabel {
public:
    enum class Kind { Name, Keep, Count };

    static Kind KindOf(int itemID);
    static std::string Name(int itemID);
    // Writes the label of the reward (its name, nothing, or `count`, the count in the cell's format)
    // and gives the kind it wrote.
    static Kind Show(engine::ui::Text& label, int itemID, const std::string& count);
};
