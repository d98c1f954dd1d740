/*
 * Gives each sound test a preference file of its own and an asset source whose clips live in
 * memory. SetUp installs both in the global PreferenceSystem and ResourceStation, and TearDown
 * detaches the preferences again before their store and file go away.
 */
#pragma once

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "core/assets/ResourceStation.h"
#include "core/settings/PreferenceSystem.h"
#include "engine/audio/AudioClip.h"
#include "engine/storage/Preferences.h"
#include "engine/testing/HeadlessFixture.h"
#include "tests/core/sound/MemoryAssetSource.h"

namespace sound_test {

// A headless engine with its own preference store and an in-memory asset store.
class SoundTestFixture : public engine::HeadlessFixture {
protected:
    void SetUp() override {
        HeadlessFixture::SetUp();
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::filesystem::path folder =
            std::filesystem::path(BRIM_TEST_OUTPUT_DIR) / ("core-sound-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder);
        // The process id in the folder and the suite and test names in the file keep parallel runs
        // from sharing settings.
        file_ = folder / (std::string(info->test_suite_name()) + "." + info->name() + ".json");
        std::filesystem::remove(file_);
        store_ = std::make_unique<engine::Preferences>(file_);
        PreferenceSystem::SetStore(store_.get());
        auto source = std::make_unique<MemoryAssetSource>();
        // The raw pointer is taken before the move. ResourceStation owns the source afterwards, so
        // assets_ is usable only while that source stays installed.
        assets_ = source.get();
        ResourceStation::SetSource(std::move(source));
    }
    void TearDown() override {
        // PreferenceSystem holds a plain pointer, so it is cleared before the store is destroyed.
        // The file is removed last, once its store is gone.
        PreferenceSystem::SetStore(nullptr);
        HeadlessFixture::TearDown();
        store_.reset();
        std::filesystem::remove(file_);
    }

    MemoryAssetSource& Assets() { return *assets_; }

    // Log lines that are exactly `line`.
    int LogCount(std::string_view line) {
        int count = 0;
        for (const auto& entry : Log().Entries())
            count += entry.text == line ? 1 : 0;
        return count;
    }

    // A one-second silent clip under the address, told apart by its name.
    std::shared_ptr<const engine::AudioClip> AddClip(const std::string& address, float seconds = 1.0f) {
        engine::PcmBuffer pcm;
        pcm.channels = 1;
        pcm.frequency = 8000;
        // Mono at 8000 samples a second: 1.0 second gives 8000 samples, 0.5 gives 4000.
        pcm.samples.assign(static_cast<size_t>(seconds * 8000), 0.1f);
        auto clip = engine::AudioClip::FromPcm(address, std::move(pcm));
        // A second clip under the same address replaces the first in the source.
        Assets().clips[address] = clip;
        return clip;
    }

private:
    std::filesystem::path file_;
    std::unique_ptr<engine::Preferences> store_;
    MemoryAssetSource* assets_ = nullptr;
};

}  // namespace sound_test
