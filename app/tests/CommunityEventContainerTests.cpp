/*
 * Checks the pool that recycles event objects. Take gives out the first free entry of the wanted
 * type and marks it as used, ReleaseAll frees the entries, and the pool grows only when nothing
 * fits. Reuse is proved by index and address, not by content.
 */
#include <gtest/gtest.h>

#include <vector>

#include "app/interface/AppCommunityEvents.h"
#include "app/interface/CommunityEventContainer.h"
#include "app/interface/CommunityPost.h"

namespace {

using Kiro::App::CommunityEventContainer;
using Kiro::App::ICommunityEvent;
using Kiro::App::Community::ShowBannerAds;
using Kiro::App::Community::TestComm;

// Which entry each take landed in.
template <class T>
size_t IndexOf(CommunityEventContainer& pool) {
    // Each call really takes an object, so the order of the expectations matters.
    ICommunityEvent* taken = &pool.Take<T>();
    for (size_t i = 0; i < pool.CommunityEvents.size(); ++i) {
        if (pool.CommunityEvents[i].get() == taken) return i;
    }
    // The largest size_t, which no expected index equals.
    return static_cast<size_t>(-1);
}

TEST(CommunityEventContainerTest, APostTakesTheFirstFreeObjectOfItsTypeElseAppends) {
    CommunityEventContainer pool;
    EXPECT_EQ(IndexOf<TestComm>(pool), 0u);
    EXPECT_EQ(IndexOf<ShowBannerAds>(pool), 1u);
    EXPECT_EQ(IndexOf<TestComm>(pool), 2u);
    EXPECT_EQ(IndexOf<ShowBannerAds>(pool), 3u);
    pool.ReleaseAll();
    for (const auto& e : pool.CommunityEvents) EXPECT_FALSE(e->IsUsing);

    EXPECT_EQ(IndexOf<ShowBannerAds>(pool), 1u);
    EXPECT_EQ(IndexOf<TestComm>(pool), 0u);
    EXPECT_EQ(IndexOf<TestComm>(pool), 2u);
    // Entries 0 and 2 are in use and 1 and 3 hold the other type, so this one is appended.
    EXPECT_EQ(IndexOf<TestComm>(pool), 4u);
    EXPECT_EQ(IndexOf<ShowBannerAds>(pool), 3u);
    EXPECT_EQ(IndexOf<ShowBannerAds>(pool), 5u);

    // An emptied entry is filled by the next post of any type that reaches it.
    pool.ReleaseAll();
    pool.CommunityEvents[1].reset();
    EXPECT_EQ(IndexOf<TestComm>(pool), 0u);
    // Entry 1 held a ShowBannerAds until it was emptied; now it changes type, and the size stays
    // at 6.
    EXPECT_EQ(IndexOf<TestComm>(pool), 1u);
    EXPECT_EQ(pool.CommunityEvents.size(), 6u);
}

TEST(CommunityEventContainerTest, ATakenObjectCarriesItsTypesFieldsAndLeavesThePayloadToThePost) {
    CommunityEventContainer pool;
    ShowBannerAds& first = pool.Take<ShowBannerAds>();
    first.Value = 41;
    first.Order = 5;
    pool.ReleaseAll();
    ShowBannerAds& again = pool.Take<ShowBannerAds>();
    EXPECT_EQ(&again, &first);
    EXPECT_TRUE(again.IsUsing);
    EXPECT_EQ(again.Hash, ShowBannerAds::TypeHash);
    // Take sets Order back to 0. Value is not checked, since filling it is up to the post.
    EXPECT_EQ(again.Order, 0);
    EXPECT_STREQ(again.Call.Method, "CallShowBannerAds");
    EXPECT_EQ(again.Call.Function, &Kiro::App::CommunityDispatcher<ShowBannerAds>::Call);
}

}  // namespace
