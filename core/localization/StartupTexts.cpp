/*
 * Holds a few start-up messages as compiled-in literals and finds one by table name, key and
 * locale index. StringTables::Find turns here when its own table has no such entry, so a text in a
 * readable table comes first. The search is a plain walk over a constant array and touches no file
 * or other state.
 */
#include "core/localization/StartupTexts.h"

#include <array>

namespace {

struct Entry {
    std::string_view table;
    // Views of string literals, which live as long as the program, so nothing here owns memory.
    std::string_view key;
    // Traditional Chinese, Simplified Chinese, English, Japanese.
    std::array<std::string_view, 4> texts;
};

constexpr Entry Entries[] = {
    {"UI", "Notice", {"提示", "提示", "Notice", "お知らせ"}},
    {"UI",
     "PreloadFailed",
     {"部分遊戲資料無法載入。關閉此訊息後將重新嘗試。", "部分游戏资料无法载入。关闭此讯息后将重新尝试。",
      "Some game files could not be loaded. Close this message to try again.",
      "ゲームデータを読み込めませんでした。このメッセージを閉じると再試行します。"}},
    {"UI",
     "StartupSettingsFailed",
     {"遊戲設定檔 (SettingFile/BaseSetting) "
      "遺失或損毀，無法開始遊戲。請重新安裝遊戲。關閉此訊息後將結束遊戲。",
      "游戏设置文件 (SettingFile/BaseSetting) "
      "丢失或损坏，无法开始游戏。请重新安装游戏。关闭此消息后将退出游戏。",
      "The game's settings file (SettingFile/BaseSetting) is missing or broken, so the game cannot start. "
      "Please reinstall the game. Closing this message quits.",
      "ゲームの設定ファイル (SettingFile/BaseSetting) "
      "が見つからないか壊れているため、ゲームを開始できません。ゲームを再インストールしてください。このメッセ"
      "ージを閉じると終了します。"}},
    {"UI",
     "StartupTablesFailed",
     {"無法載入遊戲資料表，無法開始遊戲。請重新安裝遊戲。關閉此訊息後將結束遊戲。",
      "无法载入游戏数据表，无法开始游戏。请重新安装游戏。关闭此消息后将退出游戏。",
      "The game's data tables could not be loaded, so the game cannot start. Please reinstall the game. "
      "Closing this message quits.",
      "ゲームのデータテーブルを読み込めなかったため、ゲームを開始できません。ゲームを再インストールしてくださ"
      "い。このメッセージを閉じると終了します。"}},
};

}  // namespace

std::optional<std::string> StartupTexts::Find(int localeIndex, std::string_view table, std::string_view key) {
    // The index goes unchecked into an array of four, so anything outside 0 to 3 has to stop here.
    if (localeIndex < 0 || localeIndex >= 4)
        return std::nullopt;
    for (const Entry& entry : Entries) {
        if (entry.table == table && entry.key == key)
            return std::string(entry.texts[static_cast<size_t>(localeIndex)]);
    }
    return std::nullopt;
}
