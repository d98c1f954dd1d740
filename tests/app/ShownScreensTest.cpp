// The list of every screen and popup template of the game (tests/app/shown_screens.txt) with the scripted
// runs that show it to the layout check: one in English and one in a CJK language, each a run the suite
// makes (the runs the build lists in shown_runs.txt) whose script waits for the template to show and
// then takes a screenshot, where the layout check reads what the player sees. A template drawn only as
// a part of another counts with that one's runs; a spinner without words, one no flow opens and one of
// the development tools need none.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/AppOptions.h"
#include "app/GameSetup.h"
#include "engine/core/Templates.h"
#include "engine/testing/HeadlessFixture.h"
#include "engine/ui/Text.h"

namespace {

struct ListedRun {
    std::string language;
    std::string script;  // from the source folder
};

// A line of the list: a template with its two runs, or drawn only with another template, or one that
// has no words, that no flow opens, or that only the development tools have.
struct Listed {
    std::string english;
    std::string cjk;
    std::string with;
    std::string kind;  // "wordless", "unopened", "development", or empty
};

std::vector<std::vector<std::string>> Rows(const std::string& path, char separator) {
    std::vector<std::vector<std::string>> rows;
    std::ifstream file(path);
    for (std::string line; std::getline(file, line);) {
        if (line.empty() || line[0] == '#')
            continue;
        std::vector<std::string> row;
        if (separator == '\t') {
            std::istringstream fields(line);
            for (std::string field; std::getline(fields, field, '\t');)
                row.push_back(field);
        } else {
            std::istringstream words(line);
            for (std::string word; words >> word;)
                row.push_back(word);
        }
        if (!row.empty())
            rows.push_back(row);
    }
    return rows;
}

std::map<std::string, ListedRun> ListedRuns() {
    std::map<std::string, ListedRun> runs;
    for (const std::vector<std::string>& row : Rows(BRIM_SHOWN_RUNS_FILE, '\t')) {
        if (row.size() == 3)
            runs[row[0]] = {row[1], row[2]};
    }
    return runs;
}

std::map<std::string, Listed> List() {
    std::map<std::string, Listed> list;
    for (const std::vector<std::string>& row : Rows(BRIM_SHOWN_SCREENS_FILE, ' ')) {
        EXPECT_FALSE(list.contains(row[0])) << row[0] << " is listed twice";
        Listed& listed = list[row[0]];
        if (row.size() == 3 && row[1] == "with")
            listed.with = row[2];
        else if (row.size() == 2 && (row[1] == "wordless" || row[1] == "unopened" || row[1] == "development"))
            listed.kind = row[1];
        else if (row.size() == 3)
            listed = {row[1], row[2], "", ""};
        else
            ADD_FAILURE()
                << "a line of the list is neither two runs, \"with\", \"wordless\", \"unopened\" nor "
                   "\"development\": "
                << row[0];
    }
    return list;
}

// The templates a script shows, each with the languages it is shown in: a template is shown when the
// script waits for it ("wait-screen", "wait-popup") and takes a screenshot before it waits for another
// screen, popup or scene. The language is the run's, or the one a "wait-pref Language" step has switched
// to (the preference's index: 0 Traditional Chinese, 1 Simplified Chinese, 2 English, 3 Japanese).
std::map<std::string, std::set<std::string>> ShownBy(const std::string& script, std::string language) {
    static const char* const kLanguages[] = {"zh-TW", "zh-CN", "en", "ja"};
    std::map<std::string, std::set<std::string>> shown;
    std::ifstream file(std::string(BRIM_SOURCE_DIR) + "/" + script);
    EXPECT_TRUE(file.good()) << script;
    std::string waited;
    for (std::string line; std::getline(file, line);) {
        std::istringstream in(line);
        std::vector<std::string> words;
        for (std::string word; in >> word;)
            words.push_back(word);
        if (words.empty() || words[0][0] == '#')
            continue;
        if (words[0] == "wait-screen" || words[0] == "wait-popup" || words[0] == "wait-scene") {
            waited = words[0] == "wait-scene" || words.size() < 2 ? "" : words[1];
        } else if (words[0] == "wait-pref" && words.size() == 3 && words[1] == "Language") {
            const int index = std::atoi(words[2].c_str());
            if (index >= 0 && index < 4)
                language = kLanguages[index];
        } else if (words.size() >= 2 && words[words.size() - 2] == "screenshot" && !waited.empty()) {
            shown[waited].insert(language);
        }
    }
    return shown;
}

bool Cjk(const std::string& language) {
    return language == "ja" || language == "zh-TW" || language == "zh-CN";
}

class ShownScreensTest : public engine::HeadlessFixture {
protected:
    void SetUp() override {
        HeadlessFixture::SetUp();
        brim::AppOptions options;
        options.headless = true;
        options.contentDirectory = BRIM_CONTENT_DIR;
        brim::GameSetup::Register(options);
        for (const engine::Templates::Entry& entry : engine::Templates::List(true)) {
            if (entry.group == "MainUI" || entry.group == "PopupUI")
                templates.insert(entry.name);
        }
    }

    // What the run shows: its script's templates with their languages.
    std::map<std::string, std::set<std::string>> ShownIn(const std::string& run) {
        auto cached = shown.find(run);
        if (cached == shown.end()) {
            const auto found = runs.find(run);
            cached =
                shown
                    .emplace(run, found == runs.end() ? std::map<std::string, std::set<std::string>>{}
                                                      : ShownBy(found->second.script, found->second.language))
                    .first;
        }
        return cached->second;
    }

    std::set<std::string> templates;
    std::map<std::string, ListedRun> runs = ListedRuns();
    std::map<std::string, Listed> list = List();
    std::map<std::string, std::map<std::string, std::set<std::string>>> shown;
};

TEST_F(ShownScreensTest, TheListNamesEveryScreenAndPopupTemplateAndNothingElse) {
    ASSERT_GT(templates.size(), 50u);
    std::set<std::string> listed;
    for (const auto& [name, row] : list)
        listed.insert(name);
    std::vector<std::string> missing, unknown;
    for (const std::string& name : templates) {
        if (!listed.contains(name))
            missing.push_back(name);
    }
    for (const std::string& name : listed) {
        if (!templates.contains(name))
            unknown.push_back(name);
    }
    EXPECT_EQ(missing, std::vector<std::string>{}) << "templates the list leaves out";
    EXPECT_EQ(unknown, std::vector<std::string>{}) << "names the list holds that are no template";
}

TEST_F(ShownScreensTest, EachIsShownByARunInEnglishAndByOneInACjkLanguage) {
    ASSERT_GT(runs.size(), 20u) << BRIM_SHOWN_RUNS_FILE;
    for (const auto& [name, row] : list) {
        if (!row.kind.empty())
            continue;
        if (!row.with.empty()) {
            const auto part = list.find(row.with);
            EXPECT_TRUE(part != list.end() && !part->second.english.empty())
                << name << " is drawn with " << row.with << ", which needs runs of its own";
            continue;
        }
        for (const std::string& run : {row.english, row.cjk})
            EXPECT_TRUE(runs.contains(run)) << name << ": the suite makes no run " << run;
        const std::set<std::string> english = ShownIn(row.english)[name];
        EXPECT_TRUE(english.contains("en")) << row.english << " does not show " << name << " in English";
        const std::set<std::string> cjk = ShownIn(row.cjk)[name];
        EXPECT_TRUE(std::any_of(cjk.begin(), cjk.end(), Cjk))
            << row.cjk << " does not show " << name << " in Japanese or Chinese";
    }
}

// What the list calls wordless shows no words at all.
TEST_F(ShownScreensTest, AWordlessTemplateHoldsNoText) {
    for (const auto& [name, row] : list) {
        if (row.kind != "wordless")
            continue;
        engine::GameObject* root = engine::Templates::Instantiate("PopupUI", name);
        if (root == nullptr)
            root = engine::Templates::Instantiate("MainUI", name);
        ASSERT_NE(root, nullptr) << name;
        for (const engine::ui::Text* text : root->GetComponentsInChildren<engine::ui::Text>(true))
            EXPECT_TRUE(text->GetText().empty()) << name << ": " << text->GetText();
    }
}

}  // namespace
