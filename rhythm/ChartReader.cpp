/*
 * Turns JSON text into a chart in two phases. The first can refuse the whole text: size, nesting,
 * blankness, parsing and the top-level shape are tested in turn. After that nothing is fatal; a
 * member or element that does not fit is reported and the read goes on. The header is read before
 * the row lists, and one row budget runs through the lists in the order of RowListFields. Row
 * members try a direct reader first and fall back to the codec, which is when their report path is
 * built.
 */
#include "rhythm/ChartReader.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <tuple>

#include "engine/text/JsonText.h"

namespace {

using engine::OrderedJson;

// A member read the general way, with its path for reports.
template <typename T>
void ReadSlow(const OrderedJson& value, T& field, const std::string& key, size_t index,
              engine::JsonReadContext& context) {
    // Both scopes must live until the codec returns, the element outside the member, so that a
    // report names the row and then its member.
    auto element = context.Element(index);
    auto member = context.Member(key);
    engine::JsonCodec<T>::Read(value, field, context);
}

bool ReadFloat(const OrderedJson& value, float& field) {
    if (!value.is_number())
        return false;
    // A double too large for a float is not refused here; CheckFinite deals with it once the row
    // is read.
    field = static_cast<float>(value.get<double>());
    return true;
}

// Takes whole numbers that fit an int and leaves the field untouched otherwise. A number written
// as 3.0 is a floating-point value to the parser, so it goes to ReadSlow.
bool ReadInt(const OrderedJson& value, int& field) {
    if (!value.is_number_integer())
        return false;
    // Large unsigned values need their own test: 18446744073709551615 taken as int64_t would
    // become -1 and pass the signed range check below.
    if (value.is_number_unsigned()) {
        const uint64_t number = value.get<uint64_t>();
        if (number > static_cast<uint64_t>(std::numeric_limits<int>::max()))
            return false;
        field = static_cast<int>(number);
        return true;
    }
    const int64_t number = value.get<int64_t>();
    if (number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max())
        return false;
    field = static_cast<int>(number);
    return true;
}

template <typename Vector, typename Component, typename Read>
bool ReadVector(const OrderedJson& value, Vector& field, Read read) {
    if (!value.is_object())
        return false;
    // Works on a copy, so that a bad component leaves the field whole for ReadSlow: an object with
    // x = 1 and a text for y changes nothing here. Starting from the field's value keeps the
    // components that the object does not name.
    Vector result = field;
    for (auto it = value.begin(); it != value.end(); ++it) {
        const std::string& key = it.key();
        Component* component = key == "x"   ? &result.x
                               : key == "y" ? &result.y
                               : key == "z" ? &result.z
                                            : nullptr;
        // Keys other than x, y and z have no component and are passed over without failing the
        // vector.
        if (component != nullptr && !read(it.value(), *component))
            return false;
    }
    field = result;
    return true;
}

// One row in a single pass over its members; members of another shape go the general way.
void ReadRow(const OrderedJson& object, FreeWordData_Edit& row, size_t index,
             engine::JsonReadContext& context) {
    // Members may come in any order, and a key outside this chain is skipped without a report.
    for (auto it = object.begin(); it != object.end(); ++it) {
        const std::string& key = it.key();
        const OrderedJson& value = it.value();
        if (key == "time") {
            if (!ReadFloat(value, row.time))
                ReadSlow(value, row.time, key, index, context);
        } else if (key == "Pos") {
            if (!ReadVector<engine::Vector3, float>(value, row.Pos, ReadFloat))
                ReadSlow(value, row.Pos, key, index, context);
        } else if (key == "trackPos") {
            if (!ReadInt(value, row.trackPos))
                ReadSlow(value, row.trackPos, key, index, context);
        } else if (key == "Type") {
            if (!ReadInt(value, row.Type))
                ReadSlow(value, row.Type, key, index, context);
        } else if (key == "NoteValue") {
            if (!ReadFloat(value, row.NoteValue))
                ReadSlow(value, row.NoteValue, key, index, context);
        } else if (key == "SPValue") {
            if (!ReadVector<Vector3Int, int>(value, row.SPValue, ReadInt))
                ReadSlow(value, row.SPValue, key, index, context);
        } else if (key == "word") {
            if (value.is_string())
                row.word = value.get_ref<const std::string&>();
            else
                ReadSlow(value, row.word, key, index, context);
        } else if (key == "isEndTip") {
            if (value.is_boolean())
                row.isEndTip = value.get<bool>();
            else
                ReadSlow(value, row.isEndTip, key, index, context);
        } else if (key == "TipStartMode") {
            if (!ReadInt(value, row.TipStartMode))
                ReadSlow(value, row.TipStartMode, key, index, context);
        }
    }
}

// Numbers beyond the range of a float read as infinite; they keep the default like any member that
// does not fit.
void CheckFinite(float& value, const char* member, engine::JsonReadContext& context) {
    if (std::isfinite(value))
        return;
    // The scope is opened only for a bad value, so that the report carries the member's name.
    auto scope = context.Member(member);
    context.Report("not a number within the range of a float; 0 taken");
    value = 0.0f;
}

void CheckFinite(FreeWordData_Edit& row, size_t index, engine::JsonReadContext& context) {
    // One test of all five floats comes first, so that the path scope is made only for a row that
    // has something to report.
    if (std::isfinite(row.time) && std::isfinite(row.NoteValue) && std::isfinite(row.Pos.x) &&
        std::isfinite(row.Pos.y) && std::isfinite(row.Pos.z))
        return;
    auto scope = context.Element(index);
    CheckFinite(row.time, "time", context);
    CheckFinite(row.NoteValue, "NoteValue", context);
    CheckFinite(row.Pos.x, "Pos.x", context);
    CheckFinite(row.Pos.y, "Pos.y", context);
    CheckFinite(row.Pos.z, "Pos.z", context);
}

// Appends the rows of one list and lowers `budget`, which the caller shares between all lists.
void ReadRows(const OrderedJson& json, std::vector<FreeWordData_Edit>& rows, size_t& budget,
              engine::JsonReadContext& context) {
    // A null list counts as an empty one and is not reported.
    if (json.is_null())
        return;
    if (!json.is_array()) {
        context.Report(std::string("expected an array of rows, found ") + json.type_name());
        return;
    }
    // Capped by the budget, so that a huge array cannot reserve more room than the rows that may
    // still be read.
    rows.reserve(std::min(json.size(), budget));
    for (size_t i = 0; i < json.size(); ++i) {
        const OrderedJson& element = json[i];
        if (!element.is_object()) {
            auto scope = context.Element(i);
            context.Report(std::string("expected a row, found ") + element.type_name() + "; left out");
            continue;
        }
        // Tested only when another row turns up, so exactly MaxRows rows pass without a report.
        // Elements that are no rows were dropped above and use up no budget.
        if (budget == 0) {
            context.Report("more than " + std::to_string(ChartReader::MaxRows) + " rows; the rest left out");
            return;
        }
        --budget;
        FreeWordData_Edit& row = rows.emplace_back();
        // `i` is the position in the JSON array, which runs ahead of the position in `rows` once
        // an element has been left out; reports thus point into the document.
        ReadRow(element, row, i, context);
        CheckFinite(row, i, context);
    }
}

}  // namespace

ChartReader::Result ChartReader::Read(std::string_view text) {
    Result result;
    if (text.size() > MaxTextBytes) {
        result.error = "the chart is longer than " + std::to_string(MaxTextBytes) + " bytes";
        return result;
    }
    // Measured on the raw text, before the parser builds a tree from it.
    if (engine::JsonText::NestingDepth(text, MaxDepth) > MaxDepth) {
        result.error = "arrays and objects nest deeper than " + std::to_string(MaxDepth) + " levels";
        return result;
    }
    if (engine::JsonText::IsBlankOrNull(text)) {
        result.error = "the chart is empty";
        return result;
    }
    std::string error;
    const auto json = engine::JsonText::Parse(text, &error);
    if (!json) {
        result.error = error.empty() ? std::string("the chart is no JSON") : error;
        return result;
    }
    if (!json->is_object()) {
        result.error = std::string("expected a chart object, found ") + json->type_name();
        return result;
    }
    engine::JsonReadContext context;
    BRIMTrackData& track = result.track;
    // Goes through the header fields in tuple order. Each field has its own lambda, so the return
    // for an absent member skips just that field, which keeps its default without a report.
    std::apply(
        [&](const auto&... field) {
            (
                [&] {
                    const auto member = json->find(field.name);
                    if (member == json->end())
                        return;
                    auto scope = context.Member(field.name);
                    using Member = std::decay_t<decltype(track.*(field.member))>;
                    engine::JsonCodec<Member>::Read(*member, track.*(field.member), context);
                }(),
                ...);
        },
        BRIMTrackData::HeaderFields());
    // The codec fills these floats, so they get the same test as those of the rows and are finite
    // from here on.
    CheckFinite(track.Length, "Length", context);
    CheckFinite(track.BPM, "BPM", context);
    CheckFinite(track.GridOffset, "GridOffset", context);
    // Declared outside the loop over the lists: if the first list takes 30000 rows, 20000 remain
    // for all the others.
    size_t budget = MaxRows;
    std::apply(
        [&](const auto&... field) {
            (
                [&] {
                    const auto member = json->find(field.name);
                    if (member == json->end())
                        return;
                    auto scope = context.Member(field.name);
                    ReadRows(*member, track.*(field.member), budget, context);
                }(),
                ...);
        },
        BRIMTrackData::RowListFields());
    result.problems = context.Problems();
    // Set even when problems were reported; a caller that cares has to look at `problems` as well.
    result.ok = true;
    return result;
}
