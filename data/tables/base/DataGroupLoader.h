#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "data/tables/base/DataGroup.h"
#include "engine/base/Log.h"
#include "engine/storage/Resources.h"
#include "engine/text/JsonText.h"

template <typename Row>
struct DataGroupLoadResult {
    // Nothing when the asset is missing or is no row group.
    std::optional<DataGroup<Row>> group;
    std::string error;

    bool Ok() const { return group.has_value(); }
};

// Reads row-group assets from the built-in resources ("GData/BuildingDataGroup").
class DataGroupLoader {
public:
    // A cell that does not fit its column keeps the column's default and is logged as a warning.
    template <typename Row>
    static DataGroupLoadResult<Row> Load(std::string_view resourcePath) {
        DataGroupLoadResult<Row> result;
        const auto text = engine::Resources::LoadText(resourcePath);
        if (!text) {
            result.error = std::string(resourcePath) + " is missing";
            return result;
        }
        auto read = engine::JsonText::Read<DataGroup<Row>>(*text);
        if (read.status != engine::JsonReadStatus::Ok) {
            result.error = std::string(resourcePath) + " is not a row group: " +
                           (read.error.empty() ? std::string("empty text") : read.error);
            return result;
        }
        for (const auto& problem : read.problems) {
            engine::Log::Warning(std::string(resourcePath) + " " + problem);
        }
        result.group = std::move(read.value);
        return result;
    }
};
