/*
 * Compares three times: the start of a character's work, the latest counted play, and the play
 * last taken by a push. CountPlay moves the play time forward, CheckPush and CheckClose read it,
 * and Take copies it to the pushed mark once a push goes through. The play and pushed times belong
 * to the user and not to a character, so a push for one character takes the play for all of them.
 */
#include "tools/devserver/WorkPlayTie.h"

#include <algorithm>
#include <string>

#include "island/base/work/IslandRecords.h"
#include "island/base/work/SongPushTicket.h"
#include "missions/challenges/ChallengeOdds.h"
#include "tools/devserver/ServerStateForm.h"

namespace {

std::optional<int64_t> Number(const std::optional<wire::UtcTime>& time) {
    return time ? std::optional<int64_t>(time->Ticks()) : std::nullopt;
}

// The latest play told of after the character's work started; nothing without a work or such a play.
std::optional<int64_t> PlaySinceStart(const DevUserState& user, int CharID) {
    const std::optional<engine::DateTime> start = WorkPlayTie::WorkStart(CharID);
    const std::optional<int64_t> play = Number(user.IslandTime(DevUserState::PlayKey));
    // A play at the very tick of the start still counts.
    if (!start || !play || *play < ServerStateForm::Time(*start).Ticks())
        return std::nullopt;
    return play;
}

}  // namespace

std::optional<engine::DateTime> WorkPlayTie::WorkStart(int CharID) {
    const WorkValueStateData* work = IslandRecords::FindWork(CharID);
    if (work == nullptr)
        return std::nullopt;
    // The work type decides which record holds the start; a work whose record is not found has no
    // start, so no play can count for it.
    switch (work->WorkType) {
        case eWorkType::None:
            return std::nullopt;
        case eWorkType::AreaExplore: {
            const AreaValueStateData* area = IslandRecords::FindArea(work->MapID, work->PlaceID);
            return area != nullptr ? std::optional<engine::DateTime>(area->StartTime) : std::nullopt;
        }
        case eWorkType::BuildingUpgrade: {
            const BuildingValueStateData* building = IslandRecords::FindBuilding(work->MapID, work->PlaceID);
            return building != nullptr ? std::optional<engine::DateTime>(building->StartTime) : std::nullopt;
        }
        // Every type not named above is looked up as a mission.
        default: {
            const MissionValueStateData* mission = IslandRecords::FindMission(work->MapID, work->MissionID);
            return mission != nullptr ? std::optional<engine::DateTime>(mission->StartTime) : std::nullopt;
        }
    }
}

// The first play is counted without a wait. After it a 120-second chart needs 119 seconds since
// the last counted play, and a chart of one second or less needs none. In that case two uploads
// can fall on the same tick: with both at 500, the second is stamped 501.
bool WorkPlayTie::CountPlay(DevUserState& user, double chartSeconds) {
    const wire::UtcTime now = ServerStateForm::Time(engine::DateTime::UtcNow());
    const std::optional<wire::UtcTime> last = user.IslandTime(DevUserState::PlayKey);
    const double needed = std::max(0.0, chartSeconds - PlaySlackSeconds);
    if (last && static_cast<double>(now.Ticks() - last->Ticks()) < needed * engine::TimeSpan::TicksPerSecond)
        return false;
    // Each counted play is later than the one before, also on a clock that stands still.
    user.SetIslandTime(DevUserState::PlayKey, last && last->Ticks() >= now.Ticks()
                                                  ? wire::UtcTime::FromTicks(last->Ticks() + 1).value_or(now)
                                                  : now);
    return true;
}

ServerAPIResult WorkPlayTie::CheckPush(const DevUserState& user, int CharID) {
    const std::optional<int64_t> play = PlaySinceStart(user, CharID);
    // The play handed over is already empty when it came before the work began, so an old play
    // that no push has taken does not help.
    if (!SongPushTicket::Allows(play, Number(user.IslandTime(DevUserState::PushedKey))))
        return IslandRecords::NotAllowed(
            "a push needs a song played since the work began and since the last "
            "push (character " +
            std::to_string(CharID) + ")");
    return ServerAPIResult::Success();
}

ServerAPIResult WorkPlayTie::CheckClose(const DevUserState& user, int CharID) {
    // The pushed mark is not looked at here, so a play already taken by a push still allows the
    // close. The fast pass is asked about only when there is no such play.
    if (!PlaySinceStart(user, CharID) && !ChallengeOdds::ClearedByLastFastPass(CharID))
        return IslandRecords::NotAllowed(
            "a song's close needs a song played since the work began or a last point passed by the fast "
            "pass (character " +
            std::to_string(CharID) + ")");
    return ServerAPIResult::Success();
}

void WorkPlayTie::Take(DevUserState& user) {
    // The play's own time is noted rather than the present one, so only a later play differs from
    // the mark. Without a play the mark stays as it was.
    if (const std::optional<wire::UtcTime> play = user.IslandTime(DevUserState::PlayKey))
        user.SetIslandTime(DevUserState::PushedKey, *play);
}
