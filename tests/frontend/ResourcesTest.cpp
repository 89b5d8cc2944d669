#include <gtest/gtest.h>

#include "frontend/resources/Resources.h"

TEST(Resources, LinesKeepTheirBlanks)
{
    EXPECT_TRUE(HasResource("Sample"));
    EXPECT_FALSE(HasResource("CMakeLists"));
    EXPECT_EQ(ResourceLines("Sample"), (std::vector<std::string>{"line one", "  two  "}));
    EXPECT_TRUE(ResourceLines("NoSuchThing").empty());
}
