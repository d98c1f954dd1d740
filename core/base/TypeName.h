#pragma once

#include <string>
#include <string_view>

// The name of a C++ type as written in code, read from the compiler's function signature.
// Singletons name their scene objects, templates and settings assets after it.
namespace type_name_detail {

template <typename T>
std::string_view Signature() {
    return __PRETTY_FUNCTION__;
}

inline std::string ExtractTypeName(std::string_view signature) {
    constexpr std::string_view marker = "T = ";
    size_t start = signature.find(marker);
    if (start == std::string_view::npos)
        return std::string(signature);
    start += marker.size();
    size_t end = signature.find_first_of(";]", start);
    if (end == std::string_view::npos)
        end = signature.size();
    return std::string(signature.substr(start, end - start));
}

inline std::string ShortName(std::string_view fullName) {
    // Template arguments may hold "::" themselves: cut at the last one outside angle brackets.
    int depth = 0;
    size_t cut = 0;
    for (size_t i = 0; i < fullName.size(); ++i) {
        char c = fullName[i];
        if (c == '<')
            ++depth;
        else if (c == '>')
            --depth;
        else if (depth == 0 && c == ':' && i + 1 < fullName.size() && fullName[i + 1] == ':')
            cut = i + 2;
    }
    return std::string(fullName.substr(cut));
}

}  // namespace type_name_detail

// "ns::Outer::Inner" for namespaced types, "SoundManager" for global ones.
template <typename T>
const std::string& TypeFullName() {
    static const std::string name = type_name_detail::ExtractTypeName(type_name_detail::Signature<T>());
    return name;
}

// The name without namespaces or enclosing classes.
template <typename T>
const std::string& TypeShortName() {
    static const std::string name = type_name_detail::ShortName(TypeFullName<T>());
    return name;
}
