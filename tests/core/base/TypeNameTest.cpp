/*
 * Checks the full and the short name of types that are global, in a namespace, nested in a class
 * or made from a template.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "core/base/TypeName.h"

class GlobalService {};

namespace outer_space {
class Station {
public:
    class Dock {};
};
template <typename T>
class Box {};
}  // namespace outer_space

namespace {

TEST(TypeNameTest, FullAndShortNames) {
    EXPECT_EQ(TypeFullName<GlobalService>(), "GlobalService");
    EXPECT_EQ(TypeShortName<GlobalService>(), "GlobalService");
    EXPECT_EQ(TypeFullName<outer_space::Station>(), "outer_space::Station");
    EXPECT_EQ(TypeShortName<outer_space::Station>(), "Station");
    EXPECT_EQ(TypeShortName<outer_space::Station::Dock>(), "Dock");
    EXPECT_EQ(TypeShortName<outer_space::Box<outer_space::Station>>(), "Box<outer_space::Station>");
}

TEST(TypeNameTest, ShortNameCutsOnlyOutsideTemplateArguments) {
    // Cutting at the last "::" of the whole text would leave "W>"; the cut must ignore what stands
    // between the angle brackets.
    EXPECT_EQ(type_name_detail::ShortName("a::b::C<x::Y, z::W>"), "C<x::Y, z::W>");
    EXPECT_EQ(type_name_detail::ShortName("Plain"), "Plain");
}

}  // namespace
