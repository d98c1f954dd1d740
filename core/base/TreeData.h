#pragma once

#include <memory>
#include <utility>
#include <vector>

// A node of a tree carrying a value. A node owns its children; Parent observes (null at the root).
template <typename T>
class TreeData {
public:
    TreeData() = default;
    explicit TreeData(T data) : Data(std::move(data)) {}
    TreeData(const TreeData&) = delete;
    TreeData& operator=(const TreeData&) = delete;

    T Data{};

    TreeData* Parent() const { return parent_; }
    const std::vector<std::unique_ptr<TreeData>>& Nodes() const { return nodes_; }

    // Appends a child and returns it.
    TreeData& AddNode(T data = T{}) {
        auto node = std::make_unique<TreeData>(std::move(data));
        node->parent_ = this;
        nodes_.push_back(std::move(node));
        return *nodes_.back();
    }

    // The leaves below `node`, depth first in child order; a node without children is its own leaf.
    static std::vector<TreeData*> GetLeafs(TreeData& node) {
        std::vector<TreeData*> leaves;
        CollectLeaves(node, leaves);
        return leaves;
    }

    // Follows Parent up to the node that has none.
    static TreeData& GetRoot(TreeData& node) {
        TreeData* current = &node;
        while (current->parent_ != nullptr)
            current = current->parent_;
        return *current;
    }

private:
    static void CollectLeaves(TreeData& node, std::vector<TreeData*>& leaves) {
        if (node.nodes_.empty()) {
            leaves.push_back(&node);
            return;
        }
        for (auto& child : node.nodes_)
            CollectLeaves(*child, leaves);
    }

    TreeData* parent_ = nullptr;
    std::vector<std::unique_ptr<TreeData>> nodes_;
};
