#pragma once

#include <memory>

class ElementChooseEventRequire;

// The award kind of an option row. The popup shows the award after the choice and the story
// operations give it, so no variant changes anything.
class IChooseEventAwardStrategy {
public:
    explicit IChooseEventAwardStrategy(ElementChooseEventRequire& row) : row_(row) {}
    virtual ~IChooseEventAwardStrategy() = default;
    virtual void Award() = 0;

    // Kind 0: none; 1: island experience; 2: the character's stamina; any other value: an item.
    static std::unique_ptr<IChooseEventAwardStrategy> GetChooseEventAwardStrategy(
        ElementChooseEventRequire& row);

protected:
    ElementChooseEventRequire& Row() const { return row_; }

private:
    ElementChooseEventRequire& row_;
};

class ChooseEventAwardStrategy_MapExp final : public IChooseEventAwardStrategy {
public:
    using IChooseEventAwardStrategy::IChooseEventAwardStrategy;
    void Award() override {}
};

class ChooseEventAwardStrategy_CharacterStamina final : public IChooseEventAwardStrategy {
public:
    using IChooseEventAwardStrategy::IChooseEventAwardStrategy;
    void Award() override {}
};

class ChooseEventAwardStrategy_Item final : public IChooseEventAwardStrategy {
public:
    using IChooseEventAwardStrategy::IChooseEventAwardStrategy;
    void Award() override {}
};
