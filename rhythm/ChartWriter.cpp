/*
 * Builds the whole text in memory before the file writer is called with it.
 */
#include "rhythm/ChartWriter.h"

#include "engine/text/JsonText.h"

std::string ChartWriter::Text(const BRIMTrackData& chart) {
    return engine::JsonText::Write(chart);
}

engine::FileWriteResult ChartWriter::Write(const std::filesystem::path& file, const BRIMTrackData& chart) {
    return engine::TextFile::WriteText(file, Text(chart));
}
