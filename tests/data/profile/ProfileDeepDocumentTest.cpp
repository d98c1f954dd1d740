/*
 * Stores a profile whose PlayerInfoData is 90,000 arrays deep and checks that start-up gives a
 * warning and fresh-install values, leaving the stored text untouched.
 */
#include <gtest/gtest.h>

#include <string>

#include "data/profile/LocalSaveDataSystem.h"
#include "tests/data/profile/ProfileFixture.h"

namespace profile_test {
namespace {

class ProfileDeepDocumentTest : public ProfileFixture {};

TEST_F(ProfileDeepDocumentTest, ADeeplyNestedProfileWarnsAndBehavesAsAFreshInstall) {
    constexpr size_t levels = 90'000;
    // The brackets balance, so the text is not cut short. The account id "u1" in front is readable
    // by itself, yet it must be dropped too.
    const std::string deep = R"({"accountData": {"AccountID": "u1"}, "PlayerInfoData": )" +
                             std::string(levels, '[') + std::string(levels, ']') + "}";
    Prefs().SetString("LocalSaveFile", deep);

    LocalSaveDataSystem::initialization();

    EXPECT_TRUE(Log().Contains(engine::LogLevel::Warning, LocalSaveDataSystem::ParseFailedWarning));
    EXPECT_EQ(LocalSaveDataSystem::AccountID(), "");
    EXPECT_EQ(LocalSaveDataSystem::LoginPlatform(), eLoginPlatform::Anonymously);
    EXPECT_EQ(StoredProfile(), deep) << "nothing is written before Save";
}

}  // namespace
}  // namespace profile_test
