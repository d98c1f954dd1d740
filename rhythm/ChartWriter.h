#pragma once

#include <filesystem>
#include <string>

#include "engine/storage/TextFile.h"
#include "rhythm/BRIMTrackData.h"

// Writes chart documents as ChartReader reads them back: the chart as indented JSON, into a file
// atomically (the folder must exist).
class ChartWriter {
public:
    static std::string Text(const BRIMTrackData& chart);
    static engine::FileWriteResult Write(const std::filesystem::path& file, const BRIMTrackData& chart);
};
