#pragma once

#include <string>
#include <string_view>

#include "data/save/model/SaveData.h"
#include "engine/text/JsonText.h"

// The JSON document of a save: indented, members in record order, dictionaries in stored order.
class SaveDocument {
public:
    static constexpr const char* FormatWarning = "格式錯誤";

    static std::string Write(const SaveData& saveData);
    // Ok with the save; Empty for blank text or null; Invalid when the text is no save document.
    static engine::JsonReadResult<SaveData> Read(std::string_view text);
};
