/*
 * Checks stamina that recovers by the clock at one point per ten minutes, held as a value plus a
 * recovery window with a start and an end. No timer adds the points: reading through
 * GetRealStamina settles the elapsed time and writes value and window back to the save. The tests
 * move the clock by hand, then read, spend, recover or replay time spent away. The character's
 * maximum is 50 at every level, so results near 50 show the cap.
 */
#include <gtest/gtest.h>

#include <string>

#include "player/character/CharacterStaminaSystem.h"
#include "tests/player/PlayerFixture.h"

namespace player_test {
namespace {

class CharacterStaminaTest : public PlayerFixture {
protected:
    static constexpr int Hero = 6;

    void SetUp() override {
        PlayerFixture::SetUp();
        // Zero growth keeps the maximum at 50 whatever the level.
        PutCharacter(Hero, 50, 0.0f);
        SetNow(At(12, 0, 0));
    }
    static engine::DateTime At(int hour, int minute, int second) {
        return *engine::DateTime::FromParts(2026, 3, 1, hour, minute, second, 0, engine::DateTimeKind::Utc);
    }
    static CharacterValueStateData& Hero_() { return Save().Get_CharacterValueStateData(Hero); }
};

TEST_F(CharacterStaminaTest, OnePointEveryTenMinutesCountedWhenRead) {
    Own(Hero);
    // Spending from a full 50 opens the window at the present time.
    CharacterStaminaSystem::ReduceStamina(Hero, 10);
    EXPECT_EQ(Hero_().Stamina, 40);
    EXPECT_EQ(Hero_().RecoverTimeS, At(12, 0, 0));
    EXPECT_EQ(Hero_().RecoverTimeE, At(12, 10, 0));
    struct Case {
        engine::DateTime now;
        int stamina;
        engine::DateTime windowStart;
        engine::DateTime windowEnd;
    };
    // The rows build on one another. At 12:35 the window from 12:10 has passed 12:20 and 12:30, so
    // 41 becomes 43, and the new window starts at 12:30 so that the five minutes already waited
    // still count.
    const Case cases[] = {
        {At(12, 9, 59), 40, At(12, 0, 0), At(12, 10, 0)},
        {At(12, 10, 0), 41, At(12, 10, 0), At(12, 20, 0)},
        {At(12, 35, 0), 43, At(12, 30, 0), At(12, 40, 0)},
    };
    for (const Case& c : cases) {
        SetNow(c.now);
        // The read must come before the window checks, since it is the read that moves the window.
        EXPECT_EQ(CharacterStaminaSystem::GetRealStamina(Hero), c.stamina) << c.now.ToIsoString();
        EXPECT_EQ(Hero_().RecoverTimeS, c.windowStart) << c.now.ToIsoString();
        EXPECT_EQ(Hero_().RecoverTimeE, c.windowEnd) << c.now.ToIsoString();
    }
    // From 12:30 to 23:00 is 63 points, far more than the 7 still needed.
    SetNow(At(23, 0, 0));
    EXPECT_EQ(CharacterStaminaSystem::GetRealStamina(Hero), 50) << "never above the maximum";
    EXPECT_EQ(Hero_().RecoverTimeE, engine::DateTime::MinValue()) << "the window is closed";
}

TEST_F(CharacterStaminaTest, RecoveriesAndSpends) {
    struct Case {
        int stamina;
        int amount;
        bool natural;
        bool spend;
        int result;
        bool windowOpen;
    };
    // Each case starts with an open window, so the first two rows also show that reaching the
    // maximum closes it. Amounts of 0 or less change neither the value nor the window.
    const Case cases[] = {
        {48, 10, false, false, 58, false},  // rewards go above the maximum
        {48, 10, true, false, 50, false},   // natural recovery stops at it
        {40, 5, false, false, 45, true},    // below the maximum the window opens
        {20, 30, false, true, 0, true},     // never below 0
        {48, 0, false, false, 48, true},    // nothing for 0
        {48, -3, false, true, 48, true},
    };
    for (const Case& c : cases) {
        CharacterValueStateData& hero = Own(Hero);
        hero.Stamina = c.stamina;
        hero.RecoverTimeS = Now();
        // An end five minutes ahead means no point is due yet, so the case's own amount is the
        // sole change.
        hero.RecoverTimeE = Now().AddMinutes(5);
        if (c.spend)
            CharacterStaminaSystem::ReduceStamina(Hero, c.amount);
        else
            CharacterStaminaSystem::RecoverStamina(Hero, c.amount, c.natural);
        EXPECT_EQ(Hero_().Stamina, c.result) << c.stamina << " " << c.amount;
        EXPECT_EQ(Hero_().RecoverTimeE != engine::DateTime::MinValue(), c.windowOpen)
            << c.stamina << " " << c.amount;
        // A reward of 10 on 48 stays at 58 when read, so the cap limits recovery and does not cut
        // what is already held.
        EXPECT_EQ(CharacterStaminaSystem::GetRealStamina(Hero), c.result) << "reads return the same";
    }
    // An id that is no character reads as 0.
    EXPECT_EQ(CharacterStaminaSystem::GetRealStamina(-1), 0);
}

TEST_F(CharacterStaminaTest, TheTimeAwayRecoversInLocalModeOnly) {
    CharacterValueStateData& hero = Own(Hero);
    hero.Stamina = 40;
    hero.RecoverTimeS = At(12, 0, 0);
    hero.RecoverTimeE = At(12, 10, 0);
    // The time away is counted from this moment: one hour is 3600 seconds, which at 600 a point
    // gives 6.
    Save().Set_LeaveTime(At(12, 0, 0));
    SetNow(At(13, 0, 0));
    CharacterStaminaSystem::Init();
    EXPECT_TRUE(CharacterStaminaSystem::IsInit());
    EXPECT_EQ(Hero_().Stamina, 50) << "six from the window and six from the start-up, stopped at 50";
    EXPECT_TRUE(Log().Contains(engine::LogLevel::Message, "BackSeconds:3600"));
    EXPECT_TRUE(Log().Contains(engine::LogLevel::Message, "RecoverStamina:6"));
    // A second start-up that counted the hour again would raise this to 16.
    Hero_().Stamina = 10;
    CharacterStaminaSystem::Init();
    EXPECT_EQ(Hero_().Stamina, 10) << "once per run";
}

TEST_F(CharacterStaminaTest, TheTimeAwayRecoveryStepByStep) {
    struct Case {
        int stamina;
        int backSeconds;
        int result;
    };
    // The window is open, so the read inside the recovery adds nothing of its own.
    const Case cases[] = {{30, 1800, 33}, {30, 599, 30}, {30, 0, 30}, {49, 6000, 50}};
    for (const Case& c : cases) {
        CharacterValueStateData& hero = Own(Hero);
        hero.Stamina = c.stamina;
        hero.RecoverTimeS = Now();
        hero.RecoverTimeE = Now().AddMinutes(10);
        CharacterStaminaSystem::MathBackGameRecover(c.backSeconds);
        EXPECT_EQ(Hero_().Stamina, c.result) << c.stamina << " after " << c.backSeconds;
    }
}

TEST_F(CharacterStaminaTest, ServerModeOnlyLogs) {
    CharacterValueStateData& hero = Own(Hero);
    hero.Stamina = 10;
    hero.RecoverTimeE = Now().AddMinutes(10);
    // The fixture installs fresh settings for each test, so this switch does not reach the next
    // one.
    BaseSetting::Instance().useServerAPI = true;
    const std::string before = Snapshot();
    // Ten hours would be 60 points in local mode, so any recovery here would show in the snapshot.
    CharacterStaminaSystem::MathBackGameRecover(36000);
    EXPECT_EQ(Snapshot(), before);
}

}  // namespace
}  // namespace player_test
