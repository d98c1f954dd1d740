/*
 * Looks up the editor's texts in its localisation table. The tips first translate the kind's label
 * and pass it as the first argument, with the element's id, where there is one, as the second.
 */
#include "tools/mapeditor/store/MapEditorTexts.h"

#include <array>

#include "core/localization/LocalizationManager.h"

namespace {

// Indexed by KindIndex, so the order must follow eMapEditKind. The array's size is fixed by
// MapEditKindCount: a kind added there without a key here would leave a null pointer at the end,
// which KindLabel would pass on.
constexpr std::array<const char*, MapEditKindCount> KindKeys{
    "Kind_Area", "Kind_Building", "Kind_HuntArea", "Kind_DramaPoint", "Kind_AreaPoint", "Kind_GameTaskPoint",
};

}  // namespace

std::string MapEditorTexts::Get(std::string_view key) {
    return LocalizationManager::GetTranslation(std::string_view(Table), key);
}

std::string MapEditorTexts::Get(std::string_view key, const std::vector<std::string>& arguments) {
    return LocalizationManager::GetTranslation(std::string_view(Table), key, arguments);
}

std::string MapEditorTexts::KindLabel(eMapEditKind kind) {
    return Get(KindKeys[static_cast<size_t>(KindIndex(kind))]);
}

std::string MapEditorTexts::IdFormatError(eMapEditKind kind) {
    return Get("Tip_IdFormat", {KindLabel(kind)});
}

std::string MapEditorTexts::IdDuplicate(eMapEditKind kind) {
    return Get("Tip_IdDuplicate", {KindLabel(kind)});
}

std::string MapEditorTexts::PositionFormatError(eMapEditKind kind) {
    return Get("Tip_PosFormat", {KindLabel(kind)});
}

std::string MapEditorTexts::Removed(eMapEditKind kind, int id) {
    return Get("Tip_Removed", {KindLabel(kind), std::to_string(id)});
}

std::string MapEditorTexts::NotFound(eMapEditKind kind, int id) {
    return Get("Tip_NotFound", {KindLabel(kind), std::to_string(id)});
}
