#pragma once

#include <string>

// The have/need text of the material frames: held over needed with the held count in red when it
// is short; equipment and money show the needed count alone, red when short.
class HaveNeedLabel {
public:
    static constexpr const char* Format_Enough = "{0}/{1}";
    static constexpr const char* Format_NotEnough = "<color=#FF0000>{0}</color>/{1}";
    static constexpr const char* Format_Enough2 = "{0}";
    static constexpr const char* Format_NotEnough2 = "<color=#FF0000>{0}</color>";

    // Reads the item's row (equipment shows the need alone); an id without a row counts as plain.
    static std::string Text(int itemID, int held, int need);
    // The need-only text.
    static std::string NeedOnly(int held, int need);
};
