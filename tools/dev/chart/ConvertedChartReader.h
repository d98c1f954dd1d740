#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/base/Log.h"
#include "tools/dev/chart/ChartText.h"

// The reading steps of the converted MIDI chart text that both loaders share. Line 0: tempo | ticks
// per beat | meter list | song | composer [| save mode]; line 1 "#BPM" opens the tempo section, any
// other "#" line a note section; lines and pieces shorter than two characters are ignored; a record
// of fewer than five fields logs "游標資訊不足" and is skipped. At the end sections without rows go
// and every section's Length is the latest last row of them all.
namespace chart_text {

struct ConvertedHeader {
    float tempo = 0.0f;
    int division = 0;
    int beatMax = 0;
    std::vector<std::pair<float, float>> meters;
    std::string songName;
    std::string compose;
    int saveMode = 0;
};

// `full`: the ticks per beat and the save mode are read too (the MIDI-note form reads them).
inline ConvertedHeader ReadConvertedHeader(std::string_view line, bool full) {
    std::vector<std::string_view> fields;
    ChartText::Split(line, '|', [&](std::string_view field) { fields.push_back(ChartText::Trim(field)); });
    if (fields.size() < 5)
        throw ChartText::Error("the header has " + std::to_string(fields.size()) + " fields, not 5");
    ConvertedHeader header;
    header.tempo = ChartText::Real(fields[0], "the tempo");
    if (!(header.tempo > 0.0f))
        throw ChartText::Error("the tempo is not above 0");
    if (full)
        header.division = ChartText::Int(fields[1], "the ticks per beat");
    header.meters = ChartText::Meters(fields[2], 0.0f);
    header.beatMax = static_cast<int>(header.meters.front().second);
    header.songName = std::string(fields[3]);
    header.compose = std::string(fields[4]);
    if (full && fields.size() > 5)
        header.saveMode = ChartText::Int(fields[5], "the save mode");
    return header;
}

// `open(header, tempo)` makes a section; `row(section, index, fields)` makes a row of the section at
// that index of the result.
template <typename Section, typename Open, typename Row>
std::vector<Section> ReadConverted(std::string_view text, bool fullHeader, Open open, Row row) {
    ChartText::CheckSize(text);
    std::vector<Section> sections;
    std::vector<std::string_view> fields;
    ConvertedHeader header;
    size_t lineNumber = 0;
    size_t rows = 0;
    ChartText::Lines(text, [&](std::string_view line) {
        const size_t number = lineNumber++;
        if (number == 0) {
            header = ReadConvertedHeader(line, fullHeader);
            return;
        }
        if (number == 1 && line.size() >= 4 && line.starts_with("#BPM")) {
            sections.push_back(open(header, true));
            return;
        }
        if (line.size() < 2)
            return;
        if (line.front() == '#') {
            // A section counts as a row: each copies the header's texts.
            if (++rows > ChartText::MaxRows)
                throw ChartText::Error("more than " + std::to_string(ChartText::MaxRows) + " rows");
            sections.push_back(open(header, false));
            return;
        }
        if (sections.empty())
            throw ChartText::Error("a record line comes before the first section");
        Section& current = sections.back();
        const int index = static_cast<int>(sections.size()) - 1;
        ChartText::Split(line, ',', [&](std::string_view piece) {
            if (piece.size() < 2)
                return;
            fields.clear();
            ChartText::Split(piece, '|', [&](std::string_view field) { fields.push_back(field); });
            if (fields.size() < 5) {
                engine::Log::Message(ChartText::ShortRecordLog);
                return;
            }
            if (++rows > ChartText::MaxRows)
                throw ChartText::Error("more than " + std::to_string(ChartText::MaxRows) + " rows");
            current.MidiDatas.push_back(row(current, index, fields));
        });
    });
    std::erase_if(sections, [](const Section& section) { return section.MidiDatas.empty(); });
    float length = 0.0f;
    for (size_t i = 0; i < sections.size(); ++i)
        length =
            i == 0 ? sections[i].MidiDatas.back().time : std::max(length, sections[i].MidiDatas.back().time);
    for (Section& section : sections)
        section.Length = length;
    return sections;
}

}  // namespace chart_text
