/*
 * Cuts dialogue scripts out of two row lists and stores each under its opening row's key, stopping
 * at the first failed load or rejected key.
 */
#include "data/tables/story/DialogueTable.h"

#include "data/tables/base/DataGroupLoader.h"
#include "engine/base/Log.h"

bool DialogueTable::Init() {
    ClearData();
    for (const char* path : {FirstResourcePath, SecondResourcePath}) {
        auto loaded = DataGroupLoader::Load<DialogueData>(path);
        if (!loaded.Ok()) {
            engine::Log::Error(std::string(TableName()) + ": " + loaded.error);
            return false;
        }
        if (!AddScripts(loaded.group->dataArray)) {
            return false;
        }
    }
    return true;
}

bool DialogueTable::AddScripts(const std::vector<DialogueData>& rows) {
    // Every position may open a script, rows inside another script included.
    for (size_t start = 0; start < rows.size(); ++start) {
        const DialogueData& opening = rows[start];
        if (opening.Type != Type_StartNode || opening.Index != 0) {
            continue;
        }
        std::vector<DialogueData> script{opening};
        // Without an EndNode the script runs to the end of the list. Rows are copied, not moved,
        // because a later opening row inside this script starts its own: StartNode, StartNode,
        // EndNode, with Index 0 on both openings, gives scripts of 3 and 2 rows.
        for (size_t next = start + 1; next < rows.size(); ++next) {
            script.push_back(rows[next]);
            if (rows[next].Type == Type_EndNode) {
                break;
            }
        }
        if (!AddData(opening.Parameter1, std::move(script))) {
            return false;
        }
    }
    return true;
}
