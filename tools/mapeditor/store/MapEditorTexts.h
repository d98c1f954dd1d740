#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "tools/mapeditor/store/eMapEditKind.h"

// The editor's texts: the entries of its string table "MapEditor" in the selected language.
class MapEditorTexts {
public:
    static constexpr const char* Table = "MapEditor";

    static std::string Get(std::string_view key);
    static std::string Get(std::string_view key, const std::vector<std::string>& arguments);

    // The kind's label ("區域", "建築", ...).
    static std::string KindLabel(eMapEditKind kind);
    // The tips every panel shares, made with the kind's label.
    static std::string IdFormatError(eMapEditKind kind);
    static std::string IdDuplicate(eMapEditKind kind);
    static std::string PositionFormatError(eMapEditKind kind);
    static std::string Removed(eMapEditKind kind, int id);
    static std::string NotFound(eMapEditKind kind, int id);
};
