/*
 * Checks that embedded resources are found by name and split into lines with their blanks kept,
 * and that an unknown name gives an empty list.
 */
#include <gtest/gtest.h>

#include "frontend/resources/Resources.h"

TEST(Resources, ScriptListKeepsItsLinesAndBlanks)
{
    EXPECT_TRUE(HasResource("SHCircuits"));
    EXPECT_FALSE(HasResource("CMakeLists"));
    const auto lines = ResourceLines("SHCircuits");
    // Stops here on a short list, before the indexing below.
    ASSERT_EQ(lines.size(), 220u);
    EXPECT_EQ(lines[0], "DESIGN1");
    // Trailing blanks of a token survive the embedding.
    EXPECT_EQ(lines[46].substr(12, 6), "LR2   ");
}

TEST(Resources, MissingNameGivesNoLines)
{
    EXPECT_FALSE(HasResource("NoSuchThing"));
    EXPECT_TRUE(ResourceLines("NoSuchThing").empty());
}
