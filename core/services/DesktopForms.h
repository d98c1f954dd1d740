#pragma once

#include <string_view>
#include <vector>

// The hosted services this desktop build has no host for, each with the form the build composes in
// its place and why that form is what the desktop has. Every other class in a service slot is the
// game's own.
struct DesktopForm {
    // The hosted service.
    std::string_view service;
    // The slot the form fills, or the slot that holds it through `through`.
    std::string_view slot;
    // The form's class.
    std::string_view form;
    // The game's own class in `slot` that holds the form; empty when the form fills the slot itself.
    std::string_view through;
    std::string_view reason;
};

class DesktopForms {
public:
    DesktopForms() = delete;

    static const std::vector<DesktopForm>& All();
    // The form of that class, or null.
    static const DesktopForm* Of(std::string_view form);
};
