#pragma once

#include <memory>

#include "core/assets/ResourceStation.h"
#include "engine/testing/HeadlessFixture.h"
#include "tests/core/assets/FakeAssetSource.h"

namespace assets_test {

// A headless engine whose asset store is a FakeAssetSource.
class AssetsFixture : public engine::HeadlessFixture {
protected:
    void SetUp() override {
        HeadlessFixture::SetUp();
        auto source = std::make_unique<FakeAssetSource>();
        assets_ = source.get();
        ResourceStation::SetSource(std::move(source));
    }

    FakeAssetSource& Assets() { return *assets_; }

    // The result of a task that must have finished by now.
    template <typename T>
    static T Finished(engine::Task<T>& task) {
        EXPECT_TRUE(task.IsCompleted());
        return task.Result();
    }

private:
    FakeAssetSource* assets_ = nullptr;
};

}  // namespace assets_test
