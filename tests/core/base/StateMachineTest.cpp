/*
 * Checks the order in which a state context starts, ticks and ends its states, and how a tree
 * reports its leaves and root. The states append to one list held by their shared owner, so a
 * single comparison shows the sequence across several states. The tree tests compare node
 * addresses where identity matters and node values where order matters.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/base/IStateContext.h"
#include "core/base/TreeData.h"

namespace {

class Owner : public IStateObject {
public:
    std::vector<std::string> calls;
};

class RecordingState : public IState {
public:
    RecordingState(Owner& owner, std::string name) : IState(owner), name_(std::move(name)) {}
    void StateStart() override { Record("start"); }
    void StateUpdate() override { Record("update"); }
    void StateEnd() override { Record("end"); }
    void StateFixedStep() override { Record("fixed"); }

private:
    // The cast to Owner fits because the constructor accepts nothing else. State "a" being started
    // adds "a:start".
    void Record(const char* what) { StateObjectAs<Owner>().calls.push_back(name_ + ":" + what); }
    std::string name_;
};

// Leaves StateFixedStep() alone so that the inherited body is the one that runs.
class DefaultFixedState : public IState {
public:
    using IState::IState;
    void StateStart() override {}
    void StateUpdate() override {}
    void StateEnd() override {}
};

using Calls = std::vector<std::string>;

TEST(StateContextTest, SwitchEndsThePreviousStateBeforeStartingTheNext) {
    Owner owner;
    IStateContext context;
    EXPECT_EQ(context.State(), nullptr);
    auto a = std::make_shared<RecordingState>(owner, "a");
    auto b = std::make_shared<RecordingState>(owner, "b");

    context.SetState(a);
    context.StateUpdate();
    context.StateFixedStep();
    context.SetState(b);
    EXPECT_EQ(context.State(), b.get());
    // The entry "b:start" is there without a tick after the switch, so SetState() itself ends the
    // old state and starts the new one.
    EXPECT_EQ(owner.calls, (Calls{"a:start", "a:update", "a:fixed", "a:end", "b:start"}));
}

TEST(StateContextTest, NullEndsTheCurrentStateAndLaterTicksDoNothing) {
    Owner owner;
    IStateContext context;
    context.SetState(std::make_shared<RecordingState>(owner, "a"));
    // Null is a valid argument: it ends "a" and leaves nothing to tick, so the two calls below add
    // no entries.
    context.SetState(nullptr);
    context.StateUpdate();
    context.StateFixedStep();
    EXPECT_EQ(context.State(), nullptr);
    EXPECT_EQ(owner.calls, (Calls{"a:start", "a:end"}));
}

TEST(StateContextTest, SettingTheCurrentStateAgainEndsAndStartsIt) {
    Owner owner;
    IStateContext context;
    auto a = std::make_shared<RecordingState>(owner, "a");
    context.SetState(a);
    // Passing the same pointer is not skipped; it works as a restart.
    context.SetState(a);
    EXPECT_EQ(owner.calls, (Calls{"a:start", "a:end", "a:start"}));
}

TEST(StateContextTest, FixedStepIsEmptyByDefaultAndTheOwnerIsKept) {
    Owner owner;
    IStateContext context;
    auto state = std::make_shared<DefaultFixedState>(owner);
    context.SetState(state);
    context.StateFixedStep();
    EXPECT_EQ(&state->StateObject(), &owner);
    EXPECT_TRUE(owner.calls.empty());
}

using Node = TreeData<int>;

std::vector<int> Values(const std::vector<Node*>& nodes) {
    std::vector<int> values;
    for (Node* node : nodes)
        values.push_back(node->Data);
    return values;
}

TEST(TreeDataTest, LoneNodeIsItsOwnLeafAndRoot) {
    Node lone(1);
    EXPECT_EQ(Node::GetLeafs(lone), (std::vector<Node*>{&lone}));
    EXPECT_EQ(&Node::GetRoot(lone), &lone);
    EXPECT_EQ(lone.Parent(), nullptr);
}

TEST(TreeDataTest, LeavesComeDepthFirstInChildOrderWithoutInnerNodes) {
    Node root(0);
    // The references left, deep and deepest are used after more nodes are added, so AddNode() must
    // not move nodes that already exist.
    Node& left = root.AddNode(1);
    left.AddNode(11);
    Node& deep = left.AddNode(12);
    Node& deepest = deep.AddNode(121);
    root.AddNode(2);

    // Nodes 1 and 12 have children and are left out. The walk goes down through 1 to 11, then
    // through 12 to 121, and reaches 2 last.
    EXPECT_EQ(Values(Node::GetLeafs(root)), (std::vector<int>{11, 121, 2}));
    EXPECT_EQ(Values(Node::GetLeafs(left)), (std::vector<int>{11, 121}));
    EXPECT_EQ(&Node::GetRoot(deepest), &root);
    EXPECT_EQ(deepest.Parent(), &deep);
}

TEST(TreeDataTest, RootWithTwoLeafChildrenGivesTheChildrenInOrder) {
    Node root(0);
    Node& first = root.AddNode(1);
    Node& second = root.AddNode(2);
    EXPECT_EQ(Node::GetLeafs(root), (std::vector<Node*>{&first, &second}));
}

}  // namespace
