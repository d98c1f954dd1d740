#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/Log.h"
#include "engine/text/JsonText.h"

// Reads a settings asset: a JSON document among the built-in resources whose members fill the
// record's fields (missing members keep the constructor's defaults, unknown ones are ignored).
class SettingAssetLoader {
public:
    // The parsed document, or nothing (logged) when the resource is missing or is no JSON object.
    static std::optional<engine::OrderedJson> LoadDocument(std::string_view path);

    // A fresh T filled from the asset at `path`, or null when the asset is missing or unreadable.
    template <typename T>
    static std::unique_ptr<T> Load(std::string_view path) {
        auto document = LoadDocument(path);
        if (!document)
            return nullptr;
        auto asset = std::make_unique<T>();
        engine::JsonReadContext context;
        engine::JsonText::FromJson(*document, *asset, context);
        ReportProblems(path, context);
        return asset;
    }

private:
    static void ReportProblems(std::string_view path, const engine::JsonReadContext& context);
};
