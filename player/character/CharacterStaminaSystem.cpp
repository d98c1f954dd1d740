/*
 * Derives stamina from two stored values, the last count and the end of the current recovery
 * window. RealStaminaOf turns the time since that end into points and opens the next window.
 * ReduceOn and RecoverOn call it first, apply their change to the result and let
 * CheckCharacterStaminaMath adjust the window. The forms taking a CharID fetch the live record,
 * the maximum and the clock, then apply the same rules. Init runs the recovery for time away and
 * marks the system as initialised.
 */
#include "player/character/CharacterStaminaSystem.h"

#include <limits>
#include <string>

#include "core/services/ServiceSlots.h"
#include "core/settings/BaseSetting.h"
#include "data/save/SaveDataSystem.h"
#include "data/save/model/SaveTime.h"
#include "data/tables/manager/TableManager.h"
#include "engine/base/Log.h"

namespace {

struct State {
    bool isInit = false;
};

State& TheState() {
    return ResettableSlots<State>();
}

engine::DateTime Now() {
    return engine::DateTime::UtcNow();
}

// Whole seconds from `from` to `to`, cut toward zero and kept within 32 bits.
int WholeSeconds(engine::DateTime from, engine::DateTime to) {
    const int64_t seconds = (to - from).Ticks() / engine::TimeSpan::TicksPerSecond;
    // Compared as 64 bits before the cast, because a gap of more than about 68 years in seconds
    // does not fit an int.
    if (seconds > std::numeric_limits<int>::max())
        return std::numeric_limits<int>::max();
    if (seconds < std::numeric_limits<int>::min())
        return std::numeric_limits<int>::min();
    return static_cast<int>(seconds);
}

void CloseWindow(CharacterValueStateData& record) {
    record.RecoverTimeS = SaveTime::Min();
    record.RecoverTimeE = SaveTime::Min();
}

// One window stands for one point: a start at 12:00 gives an end at 12:10. The start may lie in
// the past, which shortens the wait that is left.
void OpenWindowAt(CharacterValueStateData& record, engine::DateTime start) {
    record.RecoverTimeS = start;
    record.RecoverTimeE = start.AddMinutes(CharacterStaminaSystem::RecoverNeedMinutes);
}

}  // namespace

bool CharacterStaminaSystem::IsInit() {
    return TheState().isInit;
}

int CharacterStaminaSystem::MaxStamina(int CharID) {
    AttributeGrowStrategy_Stamina stamina;
    return stamina.MathAttributeValue(CharID);
}

int CharacterStaminaSystem::GetRealStamina(int CharID) {
    if (CharID == -1)
        return 0;
    CharacterValueStateData& record = SaveDataSystem::Instance().Get_CharacterValueStateData(CharID);
    return RealStaminaOf(record, MaxStamina(CharID), Now());
}

// Example with a maximum of 10, a stored 3 and a window that ended 1500 s ago: 1500 / 600 gives 2
// further points, plus 1 for the ended window, so the count becomes 6. The 300 s left over place
// the new window's start 300 s back, and the next point is due in 300 s.
int CharacterStaminaSystem::RealStaminaOf(CharacterValueStateData& record, int max, engine::DateTime now) {
    // A count at or above the maximum is returned as it is, so stamina gained from rewards is not
    // cut here.
    if (record.Stamina >= max)
        return record.Stamina;
    if (now < record.RecoverTimeE)
        return record.Stamina;
    const int elapsed = WholeSeconds(record.RecoverTimeE, now);
    // The + 1 is the point earned when the stored window ended; the division counts only full
    // windows after it. The sum is 64-bit so that it cannot overflow before the comparison with
    // max.
    const long long recovered = static_cast<long long>(record.Stamina) + elapsed / RecoverNeedSeconds + 1;
    if (recovered > max) {
        record.Stamina = max;
        CloseWindow(record);
    } else {
        record.Stamina = static_cast<int>(recovered);
        // Carries the unfinished part of the interval over. Starting the window at now would lose
        // up to 599 s of progress on every read that adds a point.
        OpenWindowAt(record, now.AddSeconds(-static_cast<double>(elapsed % RecoverNeedSeconds)));
    }
    return record.Stamina;
}

bool CharacterStaminaSystem::HasStamina(int CharID, int amount) {
    const CharacterValueStateData* record =
        SaveDataSystem::Instance().SaveData.CharacterValueStateDatas.Find(CharID);
    // Without a record the character counts as holding 0, so only an amount of 0 or less passes.
    if (record == nullptr)
        return amount <= 0;
    // The same count GetRealStamina would give, without storing it.
    const int max = MaxStamina(CharID);
    int stamina = record->Stamina;
    // Mirrors the two early returns and the formula of RealStaminaOf on a local copy; a change to
    // the recovery rule has to be made in both places.
    if (stamina < max && !(Now() < record->RecoverTimeE)) {
        const long long recovered = static_cast<long long>(stamina) +
                                    WholeSeconds(record->RecoverTimeE, Now()) / RecoverNeedSeconds + 1;
        stamina = recovered > max ? max : static_cast<int>(recovered);
    }
    return stamina >= amount;
}

void CharacterStaminaSystem::RecoverStamina(int CharID, int amount, bool isNatureRecover) {
    if (amount <= 0 || CharID == -1)
        return;
    const int max = MaxStamina(CharID);
    CharacterValueStateData& record = SaveDataSystem::Instance().Get_CharacterValueStateData(CharID);
    RecoverOn(record, max, amount, isNatureRecover, Now());
}

void CharacterStaminaSystem::RecoverOn(CharacterValueStateData& record, int max, int amount,
                                       bool isNatureRecover, engine::DateTime now) {
    if (amount <= 0)
        return;
    // Points already earned by time are settled first, so the amount is added to the present count
    // and not to an outdated one.
    const int real = RealStaminaOf(record, max, now);
    const long long sum = static_cast<long long>(real) + amount;
    int newStamina = 0;
    // With a maximum of 10, a present count of 8 and an amount of 5, natural recovery gives 10 and
    // a reward gives 13. A reward sum beyond the int range is held at the largest int.
    if (isNatureRecover && sum >= max)
        newStamina = max;
    else
        newStamina =
            sum > std::numeric_limits<int>::max() ? std::numeric_limits<int>::max() : static_cast<int>(sum);
    record.Stamina = newStamina;
    CheckCharacterStaminaMath(record, CharacterMathStaminaResult{max, real, newStamina}, now);
}

void CharacterStaminaSystem::ReduceStamina(int CharID, int amount) {
    if (amount <= 0 || CharID == -1)
        return;
    const int max = MaxStamina(CharID);
    CharacterValueStateData& record = SaveDataSystem::Instance().Get_CharacterValueStateData(CharID);
    ReduceOn(record, max, amount, Now());
}

void CharacterStaminaSystem::ReduceOn(CharacterValueStateData& record, int max, int amount,
                                      engine::DateTime now) {
    if (amount <= 0)
        return;
    // Settles elapsed recovery before spending. Otherwise points earned before the spend would be
    // missing from the count that the floor at 0 is applied to.
    const int real = RealStaminaOf(record, max, now);
    const int newStamina = real - amount < 0 ? 0 : real - amount;
    record.Stamina = newStamina;
    CheckCharacterStaminaMath(record, CharacterMathStaminaResult{max, real, newStamina}, now);
}

void CharacterStaminaSystem::FullStamina(int CharID) {
    if (CharID == -1)
        return;
    CharacterValueStateData& record = SaveDataSystem::Instance().Get_CharacterValueStateData(CharID);
    record.Stamina = MaxStamina(CharID);
    CloseWindow(record);
}

void CharacterStaminaSystem::CheckCharacterStaminaMath(CharacterValueStateData& record,
                                                       const CharacterMathStaminaResult& result) {
    CheckCharacterStaminaMath(record, result, Now());
}

// Decides from the counts before and after a change. With a maximum of 10, going from 10 to 7
// opens a window now, 7 to 5 leaves the running one alone, 5 to 8 also keeps it, and 8 to 10
// closes it. Spending below the maximum therefore does not restart the wait for the next point.
void CharacterStaminaSystem::CheckCharacterStaminaMath(CharacterValueStateData& record,
                                                       const CharacterMathStaminaResult& result,
                                                       engine::DateTime now) {
    if (result.NewStamina > result.OldStamina && result.OldStamina < result.MaxStamina) {
        if (result.NewStamina < result.MaxStamina) {
            // A window still running is kept, so a partial gain does not push back the next point.
            if (!(now < record.RecoverTimeE))
                OpenWindowAt(record, now);
        } else {
            CloseWindow(record);
        }
    } else if (result.NewStamina <= result.OldStamina && result.OldStamina >= result.MaxStamina &&
               result.NewStamina < result.MaxStamina) {
        OpenWindowAt(record, now);
    }
}

void CharacterStaminaSystem::Init() {
    State& state = TheState();
    if (state.isInit)
        return;
    const engine::DateTime leave = SaveDataSystem::Instance().Get_LeaveTime();
    const engine::DateTime now = Now();
    engine::Log::Message("LeaveTime:" + leave.ToIsoString());
    engine::Log::Message("BackTime:" + now.ToIsoString());
    MathBackGameRecover(WholeSeconds(leave, now));
    // Set last, so IsInit turns true only after the recovery has been applied. In server mode the
    // call above returns at once and the flag is still set.
    state.isInit = true;
}

void CharacterStaminaSystem::MathBackGameRecover(int backSeconds) {
    if (backSeconds < 1 || BaseSetting::Instance().UseServerAPI())
        return;
    // Whole points only: 1500 s away gives 2. Below 600 s the result is 0, and RecoverStamina then
    // does nothing.
    const int points = backSeconds / RecoverNeedSeconds;
    engine::Log::Message("BackSeconds:" + std::to_string(backSeconds));
    engine::Log::Message("RecoverStamina:" + std::to_string(points));
    SaveDataSystem& save = SaveDataSystem::Instance();
    for (int id : TableManager::CharacterTable.ListID()) {
        const CharacterValueStateData* record = save.SaveData.CharacterValueStateDatas.Find(id);
        // Characters without a record or not owned get nothing, and Find creates no record for
        // them.
        if (record == nullptr || !record->IsHave)
            continue;
        engine::Log::Message(std::string(45, '='));
        engine::Log::Message(std::to_string(id) + " Stamina:" + std::to_string(record->Stamina));
        RecoverStamina(id, points, true);
        engine::Log::Message(std::to_string(id) + " Stamina:" + std::to_string(GetRealStamina(id)));
    }
}
