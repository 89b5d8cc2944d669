/*
 * Checks that a string holder starts empty, copies the lines it is given with their spaces kept,
 * and hands out its own list for editing.
 */
#include <gtest/gtest.h>

#include "schematic/Stringhl.h"

TEST(StringHolder, StartsEmptyAndCopiesAssignedLines)
{
    TComponent owner;
    auto* holder = new TStringHolder(&owner);  // freed with its owner
    EXPECT_EQ(holder->Strings().Count(), 0);

    TStringList source;
    source.Add("M1620");
    source.Add("  two  ");
    holder->SetStrings(source);
    source.Add("later");
    source[0] = "changed";
    ASSERT_EQ(holder->Strings().Count(), 2);
    EXPECT_EQ(holder->Strings()[0], "M1620");
    EXPECT_EQ(holder->Strings()[1], "  two  ");

    // Reading gives the holder's own list.
    holder->Strings().Clear();
    holder->Strings().Add("x");
    EXPECT_EQ(holder->Strings().Count(), 1);
    // Assigning the holder's own list back to it must not lose the line.
    holder->SetStrings(holder->Strings());
    EXPECT_EQ(holder->Strings()[0], "x");
}
