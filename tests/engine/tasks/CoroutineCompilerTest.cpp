// Coroutine shapes that some compilers get wrong (GCC 12 among them). If a compiler change breaks one,
// these fail here (and under the sanitizers with a report) instead of somewhere in the game.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/tasks/Awaitables.h"
#include "engine/tasks/Task.h"
#include "tests/engine/tasks/FrameStepper.h"

namespace engine {
namespace {

using testing_support::TasksFixture;

// Counts live copies and catches a destructor that runs twice on one object.
struct Tracked {
    static inline int live = 0;
    static inline int doubleDestroys = 0;
    std::string text;
    bool alive = true;

    explicit Tracked(std::string value) : text(std::move(value)) { ++live; }
    Tracked(const Tracked& other) : text(other.text) { ++live; }
    Tracked(Tracked&& other) noexcept : text(std::move(other.text)) { ++live; }
    Tracked& operator=(const Tracked&) = default;
    ~Tracked() {
        if (!alive) {
            ++doubleDestroys;
            return;
        }
        alive = false;
        --live;
    }
};

Task<std::string> TextAfterFrame(std::string text) {
    co_await NextFrame();
    co_return text + " after a frame";
}

Task<std::string> TakesTracked(Tracked value) {
    co_await NextFrame();
    co_return value.text;
}

Task<int> CallsBack(std::function<int(int)> callback) {
    co_await NextFrame();
    co_return callback(20);
}

class CoroutineCompilerTest : public TasksFixture {
protected:
    void SetUp() override {
        TasksFixture::SetUp();
        Tracked::live = 0;
        Tracked::doubleDestroys = 0;
    }
};

// Both arms of a conditional operator await; the result holds heap memory.
TEST_F(CoroutineCompilerTest, AwaitInsideAConditionalOperator) {
    std::vector<std::string> results;
    auto pick = [&](bool first) -> Task<void> {
        std::string text = first ? co_await TextAfterFrame(std::string(40, 'a'))
                                 : co_await TextAfterFrame(std::string(40, 'b'));
        results.push_back(std::move(text));
    };
    Task<void> a = pick(true);
    Task<void> b = pick(false);
    frames_.Step(2);
    ASSERT_TRUE(a.IsSucceeded());
    ASSERT_TRUE(b.IsSucceeded());
    ASSERT_EQ(results.size(), 2u);
    EXPECT_EQ(results[0], std::string(40, 'a') + " after a frame");
    EXPECT_EQ(results[1], std::string(40, 'b') + " after a frame");
}

// Temporaries built in the awaited call's arguments (a brace-built value, a lambda turned into a
// std::function) are destroyed exactly once, after the await.
TEST_F(CoroutineCompilerTest, TemporariesOfAnAwaitedCallAreDestroyedOnce) {
    std::string fromTracked;
    int fromCallback = 0;
    auto body = [&]() -> Task<void> {
        fromTracked = co_await TakesTracked(Tracked{std::string(40, 'x')});
        const std::string captured(40, 'y');
        fromCallback = co_await CallsBack([captured](int value) { return value + int(captured.size()); });
    };
    Task<void> task = body();
    frames_.Step(3);
    ASSERT_TRUE(task.IsSucceeded());
    EXPECT_EQ(fromTracked, std::string(40, 'x'));
    EXPECT_EQ(fromCallback, 60);
    EXPECT_EQ(Tracked::doubleDestroys, 0);
    EXPECT_EQ(Tracked::live, 0);
}

}  // namespace
}  // namespace engine
