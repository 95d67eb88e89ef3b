#pragma once

#include <memory>
#include <string>

#include "app/interface/PassiveHalf.h"
#include "base/interface/JsonContract.h"
#include "gamecore/interface/UD_User.h"

namespace Kiro::UD {

// The generated half of the user record ("Kiro.UD.UD_User_Passive" in
// "GameCorePassive").
//
// Validity takes ten steps, each a fault that Check reports (Error, at the
// first) and Modify repairs: the child array short of 6 slots, the number array
// short of 5 (both grown with their elements in place), each list or array
// missing (made empty), dates outside BeginTime..EndTime (set to BeginTime),
// missing or empty texts in the text list and in the three text fields ("-").
// Present children answer for themselves: in Check a failure is returned at
// once, in Modify the larger answer is kept.
//
// JSON: the members in the order "_id", "_donTClone", "_nickName",
// "_listTest", "_arrayTest", "_dateTimeListTest", "_dateTimeArrayTest",
// "_dateTimeTest", "_listChildClass", "_arrayChildClass", "_childClass"; dates
// in the ISO 8601 form of the JSON facade; missing texts and children as null.
// Reading takes each member only when it is of its field's kind; elements of
// another kind become none, 0 or the zero date.
class UD_User_Passive final : public App::PassiveHalf<UD_User>, public KiroSystem::IJsonValue {
public:
    UD_User_Passive();
    ~UD_User_Passive() override;

    // Empty text for a missing record or an object of another class. A missing
    // list or array is first given an empty container, and written as [].
    std::string ToJson(KiroSystem::Object* originalRaw, bool isIndent) override;
    // Null for a missing or foreign object. A text that is no JSON object is
    // FormatException, and the record is left as it was.
    KiroSystem::Object* FromJson(KiroSystem::Object* raw, const std::string& json) override;

    IArrayChildClassHelper* ArrayChildClass() override { return _arrayChildClass.get(); }
    IArrayTestHelper* ArrayTest() override { return _arrayTest.get(); }
    IDateTimeArrayTestHelper* DateTimeArrayTest() override { return _dateTimeArrayTest.get(); }
    IDateTimeListTestHelper* DateTimeListTest() override { return _dateTimeListTest.get(); }
    IListChildClassHelper* ListChildClass() override { return _listChildClass.get(); }
    IListTestHelper* ListTest() override { return _listTest.get(); }

    // The defaults, then the six accessors over the record's fields.
    void GameDataInit(UD_User* record) override;
    App::ValidResult Validity(UD_User* record, App::ValidMode mode) override;
    std::unique_ptr<UD_User> Clone(UD_User* record) override;

private:
    std::unique_ptr<IArrayChildClassHelper> _arrayChildClass;
    std::unique_ptr<IArrayTestHelper> _arrayTest;
    std::unique_ptr<IDateTimeArrayTestHelper> _dateTimeArrayTest;
    std::unique_ptr<IDateTimeListTestHelper> _dateTimeListTest;
    std::unique_ptr<IListChildClassHelper> _listChildClass;
    std::unique_ptr<IListTestHelper> _listTest;
};

}  // namespace Kiro::UD
