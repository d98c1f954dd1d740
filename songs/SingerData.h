#pragma once

#include <string>
#include <vector>

// The static singer table: name, description and three links per singer, in the language of start-up.
// A song's singer index (songartistid) is the singer's position among the kept rows of the sheet.
class SingerData {
public:
    static constexpr bool UseSheet = true;
    static constexpr const char* NoDataLog = "SingerSheetGroup無資料";
    static constexpr const char* CountLog = "Singerg數量:";

    static inline bool isInitialized = false;
    static inline std::vector<std::string> SingerName;
    static inline std::vector<std::string> SingerInfo;
    static inline std::vector<std::string> WebLink;
    static inline std::vector<std::string> FBLink;
    static inline std::vector<std::string> EtcLink;

    static void DataInitialize();
    static void ReloadDatas();
    static int SingerCount() { return static_cast<int>(SingerName.size()); }
    static std::string GetSingerName(int id) { return At(SingerName, id); }
    static std::string GetSingerInfo(int id) { return At(SingerInfo, id); }
    static std::string GetWebLink(int id) { return At(WebLink, id); }
    static std::string GetFBLink(int id) { return At(FBLink, id); }
    static std::string GetEtcLink(int id) { return At(EtcLink, id); }
    // "" stays ""; every "|" becomes a line break.
    static std::string CheckLine(const std::string& text);

    static void Reset();

private:
    static std::string At(const std::vector<std::string>& list, int id) {
        return id >= 0 && id < static_cast<int>(list.size()) ? list[static_cast<size_t>(id)] : std::string();
    }
};
