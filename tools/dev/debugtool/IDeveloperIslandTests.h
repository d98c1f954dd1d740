#pragma once

#include <string>

#include "core/services/ServerAPIResult.h"
#include "engine/tasks/Task.h"

// The island base's forced refreshes as the developer tool popup runs them: the daily refresh and the
// four-times-daily point refresh, each run even when it is not due and as a new request (its own
// request token). By default over island/base/ (the base manager's DailyRefresh and PointRefresh with
// the test flag); when Available() is false the popup's two buttons stay disabled with a note.
class IDeveloperIslandTests {
public:
    virtual ~IDeveloperIslandTests() = default;
    virtual bool Available() const = 0;
    virtual engine::Task<ServerAPIResult> DailyRefresh() = 0;
    virtual engine::Task<ServerAPIResult> PointRefresh() = 0;
};

// The story's dialogue test: plays a dialogue or choice event by id in test mode (an id in neither
// table shows the story's own message). By default over story/ (DialogueManagerBase.ShowTest); when
// Available() is false the popup's dialogue test stays disabled with a note.
class IDeveloperStoryTests {
public:
    virtual ~IDeveloperStoryTests() = default;
    virtual bool Available() const = 0;
    virtual engine::Task<void> ShowTest(std::string dialogueId) = 0;
};
