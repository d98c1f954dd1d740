/*
 * Plays sound effects through the SoundManager singleton and checks name lookup, clip loading,
 * overlap, volume and survival across a scene load. Most checks follow one path: a clip is put
 * into the fixture's in-memory asset source, an effect is requested by enum or by name, and the
 * one-shots playing on the manager's single audio source are counted. The last test turns to
 * ComSEPlayer, which follows the same effect volume setting.
 */
#include <gtest/gtest.h>

#include "core/presentation/PersistentObjectTemplates.h"

#include <string>
#include <vector>

#include "core/settings/SystemSetting.h"
#include "core/sound/ComSEPlayer.h"
#include "core/sound/SoundManager.h"
#include "core/sound/eSound.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "tests/core/sound/SoundTestFixture.h"

namespace {

using sound_test::SoundTestFixture;

class SoundManagerTest : public SoundTestFixture {
protected:
    SoundManager& Sounds() { return SoundManager::Instance(); }
    // Clips from AddClip last one second by default, so a one-shot started a few frames ago is
    // still counted.
    int OneShots() { return Sounds().AudioSourceSound().PlayingOneShots(); }
};

TEST(SoundNamesTest, NamesAndValuesRoundTripInOrder) {
    const std::vector<std::pair<eSound, const char*>> cases = {{eSound::None, "None"},
                                                               {eSound::SE_Cancel, "SE_Cancel"},
                                                               {eSound::SE_Click1, "SE_Click1"},
                                                               {eSound::SE_Unlock2, "SE_Unlock2"},
                                                               {eSound::SE1, "SE1"},
                                                               {eSound::RewardGem, "RewardGem"},
                                                               {eSound::ChallengeFailed, "ChallengeFailed"},
                                                               {eSound::Notice, "Notice"}};
    for (const auto& [value, name] : cases) {
        EXPECT_EQ(eSoundName(value), name);
        EXPECT_EQ(ParseSound(name), value);
    }
    // RewardGem's number and the total are pinned as well, so a name added in front of it, which
    // would shift it to 19, is noticed.
    EXPECT_EQ(static_cast<int>(eSound::RewardGem), 18);
    EXPECT_EQ(eSoundCount, 27);
    // Parsing is case-sensitive, and an unknown name gives nullopt rather than eSound::None, which
    // has a name of its own.
    EXPECT_EQ(ParseSound("SE_Click3"), std::nullopt);
    EXPECT_EQ(ParseSound("se_click1"), std::nullopt);
}

TEST_F(SoundManagerTest, EffectsOverlapOnTheOneSourceAndAreLoadedOnce) {
    AddClip("Music/Sound/SE_Click1.wav");
    AddClip("Music/Sound/SE_Cancel.wav");
    Sounds().PlaySound(eSound::SE_Click1);
    Sounds().PlaySound(eSound::SE_Click1);
    // The name overload shares the source with the enum overload: two clicks and one cancel give
    // the 3 counted below.
    Sounds().PlaySound("SE_Cancel");
    StepFrame();
    EXPECT_EQ(OneShots(), 3);
    EXPECT_EQ(Assets().RequestsOf("Music/Sound/SE_Click1.wav"), 1);
}

TEST_F(SoundManagerTest, MissingClipsPlayNothingAndAreAskedForOnce) {
    // None gets no special treatment: it is looked up as Music/Sound/None.wav like other names.
    // The second request must not ask the source again, although the first found nothing.
    Sounds().PlaySound(eSound::None);
    Sounds().PlaySound(eSound::None);
    Sounds().PlaySound("NoSuchSound");
    StepFrame();
    EXPECT_EQ(OneShots(), 0);
    EXPECT_EQ(Assets().RequestsOf("Music/Sound/None.wav"), 1);
}

TEST_F(SoundManagerTest, RewardGemLogsOnEveryRequest) {
    AddClip("Music/Sound/RewardGem.wav");
    Sounds().PlaySound(eSound::RewardGem);
    StepFrame();
    // This request comes a frame after the first and must log again; a log line tied to loading
    // the clip would give a count of 1.
    Sounds().PlaySound(eSound::RewardGem);
    StepFrame();
    EXPECT_EQ(LogCount("eSound.RewardGem"), 2);
    EXPECT_EQ(OneShots(), 2);
}

TEST_F(SoundManagerTest, VolumeFollowsTheEffectVolumeSetting) {
    SystemSetting::SetSEVolume(0.3f);
    Sounds().Creation();
    EXPECT_FLOAT_EQ(Sounds().AudioSourceSound().Volume(), 0.3f);
    // The source already exists here, so the new value has to reach it without another Creation.
    SystemSetting::SetSEVolume(0.7f);
    EXPECT_FLOAT_EQ(Sounds().AudioSourceSound().Volume(), 0.7f);
    // A setting above the range arrives at the source as 1.0.
    SystemSetting::SetSEVolume(1.5f);
    EXPECT_FLOAT_EQ(Sounds().AudioSourceSound().Volume(), 1.0f);
}

TEST_F(SoundManagerTest, SurvivesASceneLoadAndADuplicateRemovesItself) {
    AddClip("Music/Sound/SE_Click1.wav");
    // The new scene builds a second SoundManager on the object Extra. The first must stay the
    // instance, and the duplicate must take its whole object with it, not just the component.
    engine::SceneManager::RegisterScene(
        "Next", [] { engine::GameObject::Create("Extra").AddComponent<SoundManager>(); });
    SoundManager* first = &Sounds();
    engine::SceneManager::LoadScene("Next");
    StepFrames(2);
    EXPECT_EQ(&Sounds(), first);
    EXPECT_EQ(engine::GameObject::Find("Extra"), nullptr);
    EXPECT_EQ(engine::FindObjectsByType<SoundManager>().size(), 1u);
    Sounds().PlaySound(eSound::SE_Click1);
    StepFrame();
    EXPECT_EQ(OneShots(), 1);
}

TEST_F(SoundManagerTest, PlayOneShotPlaysAHeldClipAndIgnoresAnEmptyOne) {
    auto clip = AddClip("Held");
    Sounds().PlayOneShot(clip);
    Sounds().PlayOneShot(nullptr);
    EXPECT_EQ(OneShots(), 1);
}

TEST_F(SoundManagerTest, SecondEffectPlayerComesFromItsTemplateWithTheEffectVolume) {
    // Templates must be registered before the first Instance call. The suffix "(Clone)" in the
    // name shows that the player was instantiated from its template.
    PersistentObjectTemplates::Register();
    SystemSetting::SetSEVolume(0.2f);
    ComSEPlayer& player = ComSEPlayer::Instance();
    EXPECT_EQ(player.GetGameObject().Name(), "ComSEPlayer(Clone)");
    EXPECT_FLOAT_EQ(player.SEPlayer().Volume(), 0.2f);
    SystemSetting::SetSEVolume(0.6f);
    EXPECT_FLOAT_EQ(player.SEPlayer().Volume(), 0.6f);
    EXPECT_FALSE(Log().Contains("無效的初始化路徑"));
}

}  // namespace
