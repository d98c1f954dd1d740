#pragma once

#include <memory>
#include <string>

// Whether an activity task's marker stays hidden: a chain of links, each testing one condition in order
// (version, area, start, end, character, player head, song pack, reward song, final). The first failing
// link logs its reason and hides the task; a later link is not asked.
class IActivityTaskShowStrategy {
public:
    virtual ~IActivityTaskShowStrategy() = default;
    virtual bool IsHide(const std::string& id) = 0;
    // The whole chain for the task.
    static bool CheckIsHide(const std::string& id);
};

#define BRIM_SHOW_LINK(Name)                              \
    class Name final : public IActivityTaskShowStrategy { \
    public:                                               \
        bool IsHide(const std::string& id) override;      \
    };

BRIM_SHOW_LINK(ActivityTaskShowStrategy_Version)
BRIM_SHOW_LINK(ActivityTaskShowStrategy_CheckArea)
BRIM_SHOW_LINK(ActivityTaskShowStrategy_CheckStartTime)
BRIM_SHOW_LINK(ActivityTaskShowStrategy_CheckEndTime)
BRIM_SHOW_LINK(ActivityTaskShowStrategy_CheckCharacter)
BRIM_SHOW_LINK(ActivityTaskShowStrategy_CheckPlayerHead)
BRIM_SHOW_LINK(ActivityTaskShowStrategy_CheckSongPack)
BRIM_SHOW_LINK(ActivityTaskShowStrategy_CheckSongUnlockOrOpen)
BRIM_SHOW_LINK(ActivityTaskShowStrategy_Final)

#undef BRIM_SHOW_LINK
