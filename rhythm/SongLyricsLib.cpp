/*
 * Loads a song's lyric text by language and number, splits it into tokens and caches the result
 * per song in two static maps, list A and list B. The getters load on a miss and then read the
 * map. A failed load is cached as an empty list, so a song without a file is not looked up at each
 * request. ReloadDatas empties both maps, for instance after the language and with it the paths
 * have changed.
 */
#include "rhythm/SongLyricsLib.h"

#include <cstdio>

#include "core/base/SingletonReset.h"
#include "core/localization/LocalizationManager.h"
#include "core/util/Utf8Text.h"
#include "engine/base/Log.h"
#include "engine/storage/Resources.h"
#include "rhythm/ISongCatalogue.h"
#include "rhythm/MGSysteam.h"

// Its one static instance registers the reset during static initialisation. It stands outside the
// unnamed namespace because SongLyricsLib names it as a friend, which it needs to reach the
// private ResetState.
class SongLyricsLibReset {
public:
    SongLyricsLibReset() { SingletonReset::Register(&SongLyricsLib::ResetState); }
};

namespace {

const SongLyricsLibReset registerReset;

constexpr char32_t ByteOrderMark = 0xFEFF;
constexpr char32_t Bell = 0x0007;
constexpr char32_t Backspace = 0x0008;
constexpr char32_t FullWidthStop = 0x3002;   // 。
constexpr char32_t FullWidthComma = 0xFF0C;  // ，

// Surrogates and values above U+10FFFF are written as U+FFFD, so the output stays valid UTF-8. For
// example, U+3002 takes the three-byte branch and gives E3 80 82.
void AppendUtf8(std::string& out, char32_t c) {
    if ((c >= 0xD800 && c <= 0xDFFF) || c > 0x10FFFF)
        c = 0xFFFD;
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// Pads to at least two digits: 7 gives "07" and 123 stays "123".
std::string TwoDigits(int id) {
    char text[16];
    std::snprintf(text, sizeof text, "%02d", id);
    return text;
}

// The result also holds the start of the file name, so song 7 becomes "SongLyrics/SongLyrics07".
std::string Folder() {
    return LocalizationManager::Language() == SystemLanguage::ChineseSimplified ? "SongLyrics/CN/SongLyrics"
                                                                                : "SongLyrics/SongLyrics";
}

}  // namespace

void SongLyricsLib::ResetState() {
    lyricsData_.clear();
    lyricsDataB_.clear();
    // Text comes from the built-in resources again; ReloadDatas, by contrast, keeps the source.
    source_ = nullptr;
}

void SongLyricsLib::SetTextSource(TextSource source) {
    source_ = std::move(source);
}

std::string SongLyricsLib::PathA(int id) {
    return Folder() + TwoDigits(id);
}

std::string SongLyricsLib::PathB(int id) {
    return Folder() + TwoDigits(id) + "B";
}

std::optional<std::string> SongLyricsLib::LoadText(const std::string& path) {
    std::optional<std::string> text = source_ ? source_(path) : engine::Resources::LoadText(path);
    // A text of exactly MaxFileBytes still passes. A longer one is reported as absent, which the
    // loaders treat like a missing file.
    if (text && text->size() > MaxFileBytes) {
        engine::Log::Warning("Lyric tokens " + path + " are longer than " + std::to_string(MaxFileBytes) +
                             " bytes; the song keeps its chart's words");
        return std::nullopt;
    }
    return text;
}

const std::vector<std::string>& SongLyricsLib::GetLyricsData(int id) {
    if (!lyricsData_.contains(id))
        LoadDataAdd(id);
    // The entry exists by now, if only as an empty list. Adding other songs to a std::map leaves
    // this reference valid, but ReloadDatas and ResetState end it.
    return lyricsData_[id];
}

const std::vector<std::string>& SongLyricsLib::GetLyricsDataB(int id) {
    if (!lyricsDataB_.contains(id))
        LoadDataB_Resources(id);
    return lyricsDataB_[id];
}

void SongLyricsLib::LoadDataAdd(int id) {
    if (!LoadData_Resources(id))
        lyricsData_.try_emplace(id);
    LoadDataB_Resources(id);
}

// True means a list was stored by this call; a song already cached, a missing file and an empty
// file all give false.
bool SongLyricsLib::LoadData_Resources(int id) {
    if (lyricsData_.contains(id))
        return false;
    const auto text = LoadText(PathA(id));
    if (!text || text->empty())
        return false;
    lyricsData_[id] = LyricsDecryption(*text, true);
    return true;
}

bool SongLyricsLib::LoadDataB_Resources(int id) {
    if (!lyricsDataB_.contains(id)) {
        const auto text = LoadText(PathB(id));
        if (text && !text->empty()) {
            lyricsDataB_[id] = LyricsDecryption(*text, false);
            return true;
        }
    }
    // Leaves a list that is already there untouched and adds an empty one only where there is
    // none.
    lyricsDataB_.try_emplace(id);
    return false;
}

void SongLyricsLib::LoadDatas() {
    if (!lyricsData_.empty())
        return;
    const ISongCatalogue* library = MGSysteam::SongCatalogue();
    if (library == nullptr)
        return;
    // List B is left to GetLyricsDataB, which loads it on first request.
    for (int id : library->SongIds()) {
        if (!LoadData_Resources(id))
            lyricsData_.try_emplace(id);
    }
}

void SongLyricsLib::ReloadDatas() {
    // List A must be emptied before LoadDatas, which returns at once while it holds anything.
    lyricsData_.clear();
    lyricsDataB_.clear();
    LoadDatas();
}

// Works as a single pass with one flag for being inside brackets. "ab[c d.]e." gives a, b, "cd."
// and e: white space goes even inside a group, while a full stop is kept there. "[]" gives one
// empty token.
std::vector<std::string> SongLyricsLib::LyricsDecryption(std::string_view data, bool ExclusionSymbol) {
    std::vector<std::string> tokens;
    bool inGroup = false;
    std::string group;
    size_t position = 0;
    while (position < data.size()) {
        const char32_t c = Utf8Text::Next(data, position);
        if (Utf8Text::IsWhiteSpace(c) || c == ByteOrderMark)
            continue;
        if (c == U',' || c == Bell || c == Backspace)
            continue;
        if ((c == FullWidthStop || c == FullWidthComma) && ExclusionSymbol)
            continue;
        if (c == U'.' && !inGroup)
            continue;
        if (c == U'[' || c == U']') {
            if (inGroup)
                tokens.push_back(std::move(group));
            // A moved-from string has an unspecified value, so it is cleared before the next
            // group.
            group.clear();
            inGroup = !inGroup;
            continue;
        }
        if (inGroup) {
            AppendUtf8(group, c);
        } else {
            std::string token;
            AppendUtf8(token, c);
            tokens.push_back(std::move(token));
        }
    }
    return tokens;
}
