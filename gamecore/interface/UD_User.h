#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/interface/SplitBinding.h"
#include "app/interface/SplitContracts.h"
#include "base/interface/AssemblyRegistry.h"
#include "base/interface/DateTime.h"
#include "base/interface/DynamoDBEnums.h"
#include "base/interface/JsonContract.h"
#include "gamecore/interface/ChildClass.h"
#include "gamecore/interface/UD_UserAccessors.h"

namespace Kiro::UD {

class UD_User;

// The abstract base of the user record's hand-written half.
class IUD_User_Custom : public KiroSystem::Object {
public:
    virtual int32_t Aaa(int32_t b) = 0;
};

class IUD_UserInner_Custom : public App::IInnerCustom<UD_User> {};

// The generated half: defaults, the self-test and repair, the copy and the six accessors.
class IUD_UserPassive : public App::IPassiveHalf<UD_User, IUD_User_Custom> {
public:
    virtual IArrayChildClassHelper* ArrayChildClass() = 0;
    virtual IArrayTestHelper* ArrayTest() = 0;
    virtual IDateTimeArrayTestHelper* DateTimeArrayTest() = 0;
    virtual IDateTimeListTestHelper* DateTimeListTest() = 0;
    virtual IListChildClassHelper* ListChildClass() = 0;
    virtual IListTestHelper* ListTest() = 0;
    virtual App::ValidResult Validity(UD_User* record, App::ValidMode mode) = 0;
    virtual std::unique_ptr<UD_User> Clone(UD_User* record) = 0;
};

// The generated user-data record of a sample schema: one field of each kind the
// record generator supports, the user table's record of the remote user-data
// layer. Nothing in the game makes one. A missing text, list or child (none)
// and an empty one are different values throughout.
class UD_User final
    : public KiroSystem::Object,
      public KiroSystem::IJsonSource,
      public DynamoDB::ISupportDynamoDB,
      public App::SplitBinding<UD_User, IUD_User_Custom, IUD_UserInner_Custom, IUD_UserPassive> {
public:
    static constexpr App::SplitClass Split{"Kiro.UD.UD_User", App::Layers::GameCore};

    using ChildArray = std::optional<std::vector<std::unique_ptr<GameCore::ChildClass>>>;
    using Numbers = std::optional<std::vector<int32_t>>;
    using Dates = std::optional<std::vector<KiroSystem::DateTime>>;
    using Texts = std::optional<std::vector<std::optional<std::string>>>;
    using Text = std::optional<std::string>;

    // With the defaults and accessors of the generated half.
    UD_User();
    // Everything empty; the generated half is not set up.
    explicit UD_User(KiroSystem::DontUseExtern) {}
    ~UD_User() override;

    // The generated half's accessors; none before it was set up.
    IArrayChildClassHelper* ArrayChildClass() { return _passive().ArrayChildClass(); }
    IArrayTestHelper* ArrayTest() { return _passive().ArrayTest(); }
    IDateTimeArrayTestHelper* DateTimeArrayTest() { return _passive().DateTimeArrayTest(); }
    IDateTimeListTestHelper* DateTimeListTest() { return _passive().DateTimeListTest(); }
    IListChildClassHelper* ListChildClass() { return _passive().ListChildClass(); }
    IListTestHelper* ListTest() { return _passive().ListTest(); }

    GameCore::ChildClass* ChildClass() const { return _childClass.get(); }
    KiroSystem::DateTime DateTimeTest() const { return _dateTimeTest; }
    const Text& DonTClone() const { return _donTClone; }
    const Text& Id() const { return _id; }
    const Text& NickName() const { return _nickName; }
    void SetChildClass(std::unique_ptr<GameCore::ChildClass> value) { _childClass = std::move(value); }
    void SetDateTimeTest(KiroSystem::DateTime value) { _dateTimeTest = value; }
    void SetDonTClone(Text value) { _donTClone = std::move(value); }
    void SetId(Text value) { _id = std::move(value); }
    void SetNickName(Text value) { _nickName = std::move(value); }

    ChildArray& _Inner_ArrayChildClass() { return _arrayChildClass; }
    Numbers& _Inner_ArrayTest() { return _arrayTest; }
    Dates& _Inner_DateTimeArrayTest() { return _dateTimeArrayTest; }
    Dates& _Inner_DateTimeListTest() { return _dateTimeListTest; }
    ChildArray& _Inner_ListChildClass() { return _listChildClass; }
    Texts& _Inner_ListTest() { return _listTest; }
    std::unique_ptr<GameCore::ChildClass>& _Inner_ChildClass() { return _childClass; }
    KiroSystem::DateTime& _Inner_DateTimeTest() { return _dateTimeTest; }
    Text& _Inner_DonTClone() { return _donTClone; }
    Text& _Inner_Id() { return _id; }
    Text& _Inner_NickName() { return _nickName; }

    KiroSystem::IJsonValue* Json() override;
    // A record made without defaults holding a copy of the data (not DonTClone).
    std::unique_ptr<UD_User> Clone() { return _passive().Clone(this); }
    // The generated half's failure, else the hand-written half's, else the larger answer.
    App::ValidResult Validity(App::ValidMode mode);
    int32_t Aaa(int32_t b) { return Forward().Aaa(b); }

private:
    ChildArray _arrayChildClass;
    Numbers _arrayTest;
    Dates _dateTimeArrayTest;
    Dates _dateTimeListTest;
    ChildArray _listChildClass;
    Texts _listTest;
    std::unique_ptr<GameCore::ChildClass> _childClass;
    KiroSystem::DateTime _dateTimeTest;
    Text _donTClone;
    Text _id;
    Text _nickName;
};

}  // namespace Kiro::UD
