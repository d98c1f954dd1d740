#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The lyric token lists of the songs, loaded lazily from the built-in text resources and cached per
// song: list A for the word lanes and the first background layer ("SongLyrics/SongLyricsNN"), list B
// for the second background layer ("SongLyrics/SongLyricsNNB"); in Simplified Chinese the files
// under "SongLyrics/CN/". A song without a file gets an empty list.
class SongLyricsLib {
public:
    static constexpr size_t MaxFileBytes = size_t{1} << 20;

    static const std::map<int, std::vector<std::string>>& LyricsData() { return lyricsData_; }
    static const std::map<int, std::vector<std::string>>& LyricsDataB() { return lyricsDataB_; }

    // The lists of a song, loaded on first use.
    static const std::vector<std::string>& GetLyricsData(int id);
    static const std::vector<std::string>& GetLyricsDataB(int id);
    // List A (an empty one when that fails), then list B.
    static void LoadDataAdd(int id);
    // Stores list A when the file exists, is not empty and the song has no list A yet.
    static bool LoadData_Resources(int id);
    // Stores list B likewise; stores an empty list B otherwise, when the song has none.
    static bool LoadDataB_Resources(int id);
    // List A of every song of the catalogue, when no list A is loaded yet.
    static void LoadDatas();
    // Drops every list and loads list A of every song again (a language change, through
    // SongLyricsLibService).
    static void ReloadDatas();

    // The tokens of a text: white space and byte-order marks removed; "," and the controls U+0007
    // and U+0008 skipped; "。" and "，" skipped when ExclusionSymbol, else tokens; "." skipped outside
    // brackets; each other character a token of its own, except that "[" ... "]" (either bracket
    // opens and either closes) makes one token of what lies between; an unclosed group is dropped.
    // Characters are whole code points; bytes that are no UTF-8 read as U+FFFD each.
    static std::vector<std::string> LyricsDecryption(std::string_view data, bool ExclusionSymbol);

    // The resource paths for the current language.
    static std::string PathA(int id);
    static std::string PathB(int id);

    // Where the texts come from (the built-in resources unless a test sets another source).
    using TextSource = std::function<std::optional<std::string>(std::string_view path)>;
    static void SetTextSource(TextSource source);

private:
    friend class SongLyricsLibReset;
    static void ResetState();
    static std::optional<std::string> LoadText(const std::string& path);

    static inline std::map<int, std::vector<std::string>> lyricsData_;
    static inline std::map<int, std::vector<std::string>> lyricsDataB_;
    static inline TextSource source_;
};
