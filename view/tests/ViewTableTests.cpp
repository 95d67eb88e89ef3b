#include <gtest/gtest.h>

#include "view/generated/ViewTables.h"

TEST(ViewTables, Placeholder) {
    EXPECT_EQ(Kiro::K::View::ViewGroup::End, 9);
}
