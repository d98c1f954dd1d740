#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <utility>
#include <vector>

// One slot of a service registry, named "<registry>.<service>". The executable's composition fills it
// at start-up; an engine reset empties it. Reading it while it is empty stops the program with its name,
// in every build. Every slot adds itself to the table of the executable's slots when it is made.
class ServiceSlotBase {
public:
    explicit ServiceSlotBase(std::string name);
    virtual ~ServiceSlotBase();
    ServiceSlotBase(const ServiceSlotBase&) = delete;
    ServiceSlotBase& operator=(const ServiceSlotBase&) = delete;

    const std::string& Name() const { return name_; }
    virtual bool Filled() const = 0;
    // The class that fills the slot, or "" while it is empty.
    virtual std::string FilledBy() const = 0;
    virtual void Empty() = 0;

    // Every slot of this executable, by name.
    static std::vector<const ServiceSlotBase*> All();
    // Empties the slots named "<registry>.…".
    static void EmptyRegistry(std::string_view registry);
    static void EmptyAll();
    // The readable name of a class.
    static std::string TypeName(const std::type_info& type);
    // Stops the program: the slot `name` was read before anything filled it.
    [[noreturn]] static void FailUnfilled(std::string_view name);

private:
    std::string name_;
};

template <typename Interface>
class ServiceSlot final : public ServiceSlotBase {
public:
    using ServiceSlotBase::ServiceSlotBase;

    // The service filling the slot; stops the program with the slot's name when there is none.
    const std::shared_ptr<Interface>& Get() const {
        if (!held_)
            FailUnfilled(Name());
        return held_;
    }
    // What fills the slot, or null: for the few slots an executable leaves empty on purpose.
    const std::shared_ptr<Interface>& Held() const { return held_; }
    void Fill(std::shared_ptr<Interface> service) { held_ = std::move(service); }

    bool Filled() const override { return held_ != nullptr; }
    std::string FilledBy() const override {
        if (!held_)
            return {};
        const Interface& held = *held_;
        return TypeName(typeid(held));
    }
    void Empty() override { held_.reset(); }

private:
    std::shared_ptr<Interface> held_;
};

// A slot that holds one function rather than a service.
template <typename Signature>
class FunctionSlot final : public ServiceSlotBase {
public:
    using ServiceSlotBase::ServiceSlotBase;

    // The function filling the slot; stops the program with the slot's name when there is none.
    const std::function<Signature>& Get() const {
        if (!held_)
            FailUnfilled(Name());
        return held_;
    }
    void Fill(std::function<Signature> function) { held_ = std::move(function); }

    bool Filled() const override { return static_cast<bool>(held_); }
    std::string FilledBy() const override { return held_ ? TypeName(held_.target_type()) : std::string(); }
    void Empty() override { held_ = nullptr; }

private:
    std::function<Signature> held_;
};
