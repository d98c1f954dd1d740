/*
 * Turns a settings resource into a parsed JSON object and logs whatever goes wrong on the way.
 * Load calls LoadDocument first, fills the record, then passes the collected problems to
 * ReportProblems.
 */
#include "core/base/SettingAssetLoader.h"

#include "engine/storage/Resources.h"

std::optional<engine::OrderedJson> SettingAssetLoader::LoadDocument(std::string_view path) {
    auto text = engine::Resources::LoadText(path);
    if (!text) {
        engine::Log::Warning("Settings asset not found: " + std::string(path) + "; the defaults are used");
        return std::nullopt;
    }
    std::string error;
    auto json = engine::JsonText::Parse(*text, &error);
    // Valid JSON with another top level, such as an array, is refused too; the log then names the
    // type found instead of the parser's error.
    if (!json || !json->is_object()) {
        engine::Log::Error("Settings asset " + std::string(path) + " is not a JSON object (" +
                           (json ? std::string("found ") + json->type_name() : error) +
                           "); the defaults are used");
        return std::nullopt;
    }
    return json;
}

void SettingAssetLoader::ReportProblems(std::string_view path, const engine::JsonReadContext& context) {
    for (const auto& problem : context.Problems())
        engine::Log::Warning("Settings asset " + std::string(path) + ": " + problem);
}
