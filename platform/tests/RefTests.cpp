/*
 * Checks that a handle notices the end of its target: it tests false, equals an empty handle and
 * throws when reached through, and it stays dead after the target's slot has gone to a new object.
 * Handles also convert to a base type and cast back by the target's real type.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/interface/Ref.h"
#include "platform/tests/SceneFixture.h"

using namespace Platform;
using namespace PlatformTesting;

namespace {

using RefTest = SceneTest;

// Adds nothing; it only gives the casts a type below Recorder.
class Special : public Recorder {};

TEST_F(RefTest, HandleTestsFalseOnceItsTargetIsDestroyedAndEqualsNone) {
    GameObject* object = GameObject::Create("A");
    Recorder* component = object->AddComponent<Recorder>();
    Ref<GameObject> objectRef(object);
    Ref<Recorder> componentRef(component);
    Ref<Component> asBase = componentRef;
    ASSERT_TRUE(objectRef);
    EXPECT_EQ(componentRef.Get(), component);
    EXPECT_EQ(asBase.Get(), component);

    DestroyImmediate(object);
    EXPECT_FALSE(objectRef);
    EXPECT_FALSE(componentRef);
    EXPECT_FALSE(asBase);
    EXPECT_EQ(objectRef.Get(), nullptr);
    EXPECT_TRUE(objectRef == nullptr);
    EXPECT_TRUE(componentRef == Ref<Recorder>());
    EXPECT_THROW(objectRef->Name(), MissingReferenceException);
}

TEST_F(RefTest, AReusedSlotDoesNotReviveAnOldHandle) {
    Ref<GameObject> old(GameObject::Create("Old"));
    const uint32_t slot = old.RawIndex();
    DestroyImmediate(old.Get());
    // The freed slot is the next one handed out.
    GameObject* fresh = GameObject::Create("Fresh");
    Ref<GameObject> now(fresh);
    // Same slot, different object: without this match the checks below would prove nothing about
    // reuse.
    ASSERT_EQ(now.RawIndex(), slot);
    EXPECT_FALSE(old);
    EXPECT_TRUE(now);
    EXPECT_FALSE(old == now);
    EXPECT_NE(old.Key(), now.Key());
}

TEST_F(RefTest, CastsFollowTheTargetsRealType) {
    GameObject* object = GameObject::Create("A");
    Ref<Component> plain(object->AddComponent<Recorder>());
    Ref<Component> special(object->AddComponent<Special>());
    EXPECT_FALSE(RefCast<Special>(plain));
    EXPECT_EQ(RefCast<Special>(special).Get(), special.Get());
    EXPECT_EQ(RefCast<Recorder>(special).Get(), special.Get());
}

TEST_F(RefTest, ReachingThroughADeadHandleInsideACallbackIsLoggedNotACrash) {
    Ref<GameObject> gone(GameObject::Create("Gone"));
    DestroyImmediate(gone.Get());
    Recorder* a = Make("A");
    // The lambda holds a copy of the dead handle, so the throw comes from inside Update, during
    // Step, and must end up as one logged error that names the class and the callback.
    a->Do["Update"] = [gone](Recorder&) { gone->SetActive(false); };
    Step();
    ASSERT_EQ(Errors().size(), 1u);
    EXPECT_THAT(Errors()[0], ::testing::HasSubstr("PlatformTesting::Recorder.Update"));
    EXPECT_THAT(Errors()[0], ::testing::HasSubstr("destroyed"));
}

}  // namespace
