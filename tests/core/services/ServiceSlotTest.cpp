// A service slot: filled, read, emptied by name or by an engine reset, listed with what fills it, and a
// read of an empty slot stopping the program with the slot's name.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "core/services/CoreServices.h"
#include "core/services/ServiceSlot.h"
#include "engine/base/FrameHooks.h"

namespace {

class IGreeting {
public:
    virtual ~IGreeting() = default;
    virtual std::string Text() const = 0;
};

class Hello final : public IGreeting {
public:
    std::string Text() const override { return "hello"; }
};

// The part of a slot's name before the dot is its registry. Two slots share one registry and the
// third has its own, so emptying by registry can be told apart from emptying everything.
ServiceSlot<IGreeting> greetingSlot("SlotTestRegistry.Greeting");
FunctionSlot<int()> countSlot("SlotTestRegistry.Count");
ServiceSlot<IGreeting> otherSlot("OtherTestRegistry.Greeting");

// Searches the list of slots for an exact name and gives null when there is none.
const ServiceSlotBase* Listed(const std::string& name) {
    for (const ServiceSlotBase* slot : ServiceSlotBase::All())
        if (slot->Name() == name)
            return slot;
    return nullptr;
}

class ServiceSlotTest : public ::testing::Test {
protected:
    // The slots are globals that outlive each test, so they are emptied here; the listing test
    // counts on finding its slot unfilled.
    void TearDown() override { ServiceSlotBase::EmptyAll(); }
};

TEST_F(ServiceSlotTest, AFilledSlotHandsOutItsServiceAndNamesWhatFillsIt) {
    auto hello = std::make_shared<Hello>();
    greetingSlot.Fill(hello);
    EXPECT_EQ(greetingSlot.Get(), hello);
    EXPECT_TRUE(greetingSlot.Filled());
    // Names the concrete class that was put in, not the interface the slot is declared with.
    EXPECT_EQ(greetingSlot.FilledBy(), "(anonymous namespace)::Hello");
    countSlot.Fill([] { return 7; });
    // The first call fetches the stored function and the second runs it.
    EXPECT_EQ(countSlot.Get()(), 7);
    // A lambda's type name depends on the compiler, so the test asks just for some text.
    EXPECT_FALSE(countSlot.FilledBy().empty());
}

TEST_F(ServiceSlotTest, EverySlotIsListedByNameWhetherFilledOrNot) {
    // A slot is in the list from its construction, so it is found before anything fills it.
    const ServiceSlotBase* greeting = Listed("SlotTestRegistry.Greeting");
    ASSERT_NE(greeting, nullptr);
    EXPECT_FALSE(greeting->Filled());
    EXPECT_EQ(greeting->FilledBy(), "");
    EXPECT_NE(Listed("CoreServices.TableManager"), nullptr) << "the registries' slots are listed too";
    const std::vector<const ServiceSlotBase*> all = ServiceSlotBase::All();
    // The list is sorted by name and not by construction order, which can vary between source
    // files.
    EXPECT_TRUE(std::is_sorted(all.begin(), all.end(), [](const ServiceSlotBase* a, const ServiceSlotBase* b) {
        return a->Name() < b->Name();
    }));
}

TEST_F(ServiceSlotTest, ARegistryIsEmptiedByItsNameAndEverySlotByAnEngineReset) {
    greetingSlot.Fill(std::make_shared<Hello>());
    countSlot.Fill([] { return 1; });
    otherSlot.Fill(std::make_shared<Hello>());
    ServiceSlotBase::EmptyRegistry("SlotTestRegistry");
    EXPECT_FALSE(greetingSlot.Filled());
    EXPECT_FALSE(countSlot.Filled());
    EXPECT_TRUE(otherSlot.Filled()) << "another registry keeps its slots";
    // "OtherTest" is the beginning of "OtherTestRegistry" but not the whole of it, so matching on
    // a bare prefix would empty the slot wrongly.
    ServiceSlotBase::EmptyRegistry("OtherTest");
    EXPECT_TRUE(otherSlot.Filled()) << "a registry is named whole";
    engine::FrameHooks::RunResetHooks();
    EXPECT_FALSE(otherSlot.Filled());
}

TEST(ServiceSlotDeathTest, ReadingAnUnfilledSlotStopsTheProgramWithItsName) {
    // In this style the child process starts the test program afresh and runs this test up to the
    // death statement, which avoids forking a process that has other threads.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH(greetingSlot.Get(), "service slot SlotTestRegistry.Greeting was read before it was filled");
    EXPECT_DEATH(countSlot.Get(), "service slot SlotTestRegistry.Count was read before it was filled");
    EXPECT_DEATH(CoreServices::TableManager(),
                 "service slot CoreServices.TableManager was read before it was filled");
    // The expected text is a regular expression, so the brackets in the name need escaping.
    EXPECT_DEATH(ServiceSlotBase::FailUnfilled("GameAPI.AreaManager (local mode)"),
                 "service slot GameAPI.AreaManager \\(local mode\\) was read before it was filled");
}

}  // namespace
