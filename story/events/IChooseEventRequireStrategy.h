#pragma once

#include <memory>
#include <string>

class ElementChooseEventRequire;

// What an option row shows of its requirement and what its click checks, by requirement kind.
class IChooseEventRequireStrategy {
public:
    explicit IChooseEventRequireStrategy(ElementChooseEventRequire& row) : row_(row) {}
    virtual ~IChooseEventRequireStrategy() = default;

    virtual void Setup(const std::string& optionText) = 0;
    virtual void Click() = 0;

    // Kinds 0 and 1: none; 2: the character's stamina; any other value: an item.
    static std::unique_ptr<IChooseEventRequireStrategy> GetChooseEventRequireStrategy(
        ElementChooseEventRequire& row);

protected:
    ElementChooseEventRequire& Row() const { return row_; }
    // The click sound and the row's callback with its record.
    void Choose();

private:
    ElementChooseEventRequire& row_;
};

// Nothing (and island experience, which the row does not test): "None", always passes.
class ChooseEventRequireStrategy_None final : public IChooseEventRequireStrategy {
public:
    using IChooseEventRequireStrategy::IChooseEventRequireStrategy;
    void Setup(const std::string& optionText) override;
    void Click() override;
};

// The stamina of the event's character, with elapsed recovery: "Stamina" and the amount.
class ChooseEventRequireStrategy_CharacterStamina final : public IChooseEventRequireStrategy {
public:
    using IChooseEventRequireStrategy::IChooseEventRequireStrategy;
    void Setup(const std::string& optionText) override;
    void Click() override;
};

// An item of the current island: its icon and count, its name for "@item" in the option text.
class ChooseEventRequireStrategy_Item final : public IChooseEventRequireStrategy {
public:
    using IChooseEventRequireStrategy::IChooseEventRequireStrategy;
    void Setup(const std::string& optionText) override;
    void Click() override;
};
