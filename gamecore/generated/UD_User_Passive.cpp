/*
 * Gives the UD_User record its defaults, container helpers, self-test with optional repair,
 * copying and JSON conversion. GameDataInit comes first: it fills the fields, binds the helpers to
 * the record and then calls the base set-up; Validity answers NotInit while IsInit is false.
 * Containers are optional vectors, so missing and empty are different states. The helpers treat
 * both as length 0, a repair or ToJson turns missing into empty, and Clone keeps the difference.
 */
#include "gamecore/generated/UD_User_Passive.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "base/interface/Json.h"
#include "base/interface/System.h"
#include "base/interface/Time.h"
#include "gamecore/generated/ChildClass_Passive.h"
#include "platform/interface/JsonNumbers.h"

namespace Kiro::UD {
namespace {

using App::ValidMode;
using App::ValidResult;
using GameCore::ChildClass;
using KiroSystem::DateTime;
using Token = KiroSystem::Json::Token;
using Children = std::vector<std::unique_ptr<ChildClass>>;

// ---- What the accessors share ------------------------------------------------------------

template <class T>
int32_t SizeOf(const std::optional<std::vector<T>>& field) {
    return field ? static_cast<int32_t>(field->size()) : 0;
}

template <class T>
bool InRange(const std::optional<std::vector<T>>& field, int32_t i) {
    // A missing container has size 0, so no index is in range for it. Callers rely on this to
    // dereference the optional after a true answer, without a test of their own.
    return i >= 0 && i < SizeOf(field);
}

// Gives the lowest matching index when elements repeat, and -1 when nothing matches or the
// container is missing. Get accepts that -1 and answers with its default, which lets the Find
// methods chain the two calls.
template <class T, class Match>
int32_t IndexWhere(const std::optional<std::vector<T>>& field, Match match) {
    for (int32_t i = 0; i < SizeOf(field); ++i)
        if (match((*field)[static_cast<size_t>(i)])) return i;
    return -1;
}

template <class T>
void RemoveAtIn(std::optional<std::vector<T>>& field, int32_t i) {
    if (InRange(field, i)) field->erase(field->begin() + i);
}

template <class T>
void ClearIn(std::optional<std::vector<T>>& field) {
    if (field) field->clear();
}

template <class T>
void RemoveAllNullIn(std::optional<std::vector<T>>& field) {
    // Null here means an empty pointer or a text without a value; an empty string is a value and
    // stays. The remaining elements keep their order but move down, so indexes found earlier may
    // no longer fit.
    if (field) std::erase_if(*field, [](const T& element) { return !element; });
}

// The accessors hold the record, not a container: a container that a repair or
// a read put in place is the one they work on.
template <class Interface, class Container, Container& (UD_User::*Field)()>
class FieldHelper : public Interface {
public:
    // Holds a plain reference, so the record must outlive the helper.
    explicit FieldHelper(UD_User& record) : _record(record) {}

protected:
    Container& Items() const { return (_record.*Field)(); }

private:
    UD_User& _record;
};

template <class Interface, UD_User::ChildArray& (UD_User::*Field)()>
class ChildElements : public FieldHelper<Interface, UD_User::ChildArray, Field> {
public:
    using FieldHelper<Interface, UD_User::ChildArray, Field>::FieldHelper;

    // The pointer is borrowed from the container. It must not be used after the element is removed
    // or the container is cleared or replaced by FromJson. Null stands both for an index out of
    // range and for an empty slot.
    ChildClass* Get(int32_t i) const override {
        return InRange(this->Items(), i) ? (*this->Items())[static_cast<size_t>(i)].get() : nullptr;
    }
    ChildClass* FindByIntValue(int32_t v) const override { return Get(FindIndexByIntValue(v)); }
    int32_t FindIndexByIntValue(int32_t v) const override {
        // Empty slots are legal in these containers, so the pointer is tested before the child is
        // read.
        return IndexWhere(this->Items(),
                          [v](const std::unique_ptr<ChildClass>& c) { return c && c->IntValue() == v; });
    }
    ChildClass* FindByStringValue(const std::optional<std::string>& s) const override {
        return Get(FindIndexByStringValue(s));
    }
    int32_t FindIndexByStringValue(const std::optional<std::string>& s) const override {
        // Two optionals are compared: a search without a value finds the first child that has no
        // text, not an empty slot, and an empty string matches only an empty string.
        return IndexWhere(this->Items(),
                          [&s](const std::unique_ptr<ChildClass>& c) { return c && c->StringValue() == s; });
    }
};

template <class Interface, UD_User::Dates& (UD_User::*Field)()>
class DateElements : public FieldHelper<Interface, UD_User::Dates, Field> {
public:
    using FieldHelper<Interface, UD_User::Dates, Field>::FieldHelper;

    DateTime Get(int32_t i) const override {
        return InRange(this->Items(), i) ? (*this->Items())[static_cast<size_t>(i)] : DateTime();
    }
    // An index out of range is ignored. Writing does not grow the container, so with two dates
    // index 2 changes nothing.
    void Set(int32_t i, DateTime v) override {
        if (InRange(this->Items(), i)) (*this->Items())[static_cast<size_t>(i)] = v;
    }
    int32_t FindIndex(DateTime v) const override {
        return IndexWhere(this->Items(), [v](DateTime element) { return element == v; });
    }
};

class ArrayChildClassHelper final
    : public ChildElements<IArrayChildClassHelper, &UD_User::_Inner_ArrayChildClass> {
public:
    using ChildElements::ChildElements;
    int32_t Length() const override { return SizeOf(Items()); }
};

class ListChildClassHelper final
    : public ChildElements<IListChildClassHelper, &UD_User::_Inner_ListChildClass> {
public:
    using ChildElements::ChildElements;
    int32_t Count() const override { return SizeOf(Items()); }
    void RemoveAt(int32_t i) override { RemoveAtIn(Items(), i); }
    void RemoveAllNull() override { RemoveAllNullIn(Items()); }
    void Clear() override { ClearIn(Items()); }
};

class DateTimeArrayTestHelper final
    : public DateElements<IDateTimeArrayTestHelper, &UD_User::_Inner_DateTimeArrayTest> {
public:
    using DateElements::DateElements;
    int32_t Length() const override { return SizeOf(Items()); }
};

class DateTimeListTestHelper final
    : public DateElements<IDateTimeListTestHelper, &UD_User::_Inner_DateTimeListTest> {
public:
    using DateElements::DateElements;
    int32_t Count() const override { return SizeOf(Items()); }
    void RemoveAt(int32_t i) override { RemoveAtIn(Items(), i); }
    void Clear() override { ClearIn(Items()); }
};

class ArrayTestHelper final
    : public FieldHelper<IArrayTestHelper, UD_User::Numbers, &UD_User::_Inner_ArrayTest> {
public:
    using FieldHelper::FieldHelper;
    int32_t Length() const override { return SizeOf(Items()); }
    // The 0 for an index out of range looks the same as a stored 0; Length tells the two apart.
    int32_t Get(int32_t i) const override {
        return InRange(Items(), i) ? (*Items())[static_cast<size_t>(i)] : 0;
    }
    void Set(int32_t i, int32_t v) override {
        if (InRange(Items(), i)) (*Items())[static_cast<size_t>(i)] = v;
    }
    int32_t FindIndex(int32_t v) const override {
        return IndexWhere(Items(), [v](int32_t element) { return element == v; });
    }
};

class ListTestHelper final : public FieldHelper<IListTestHelper, UD_User::Texts, &UD_User::_Inner_ListTest> {
public:
    using FieldHelper::FieldHelper;
    int32_t Count() const override { return SizeOf(Items()); }
    std::optional<std::string> Get(int32_t i) const override {
        return InRange(Items(), i) ? (*Items())[static_cast<size_t>(i)] : std::nullopt;
    }
    int32_t FindIndex(const std::optional<std::string>& v) const override {
        return IndexWhere(Items(), [&v](const std::optional<std::string>& element) { return element == v; });
    }
    void RemoveAt(int32_t i) override { RemoveAtIn(Items(), i); }
    void RemoveAllNull() override { RemoveAllNullIn(Items()); }
    void Clear() override { ClearIn(Items()); }
};

// ---- Validity -------------------------------------------------------------------------------

// One run of the self-test. In Check the first fault ends it with Error (or a
// child's failure); in Modify every fault is repaired.
class Validation {
public:
    // Both forms of the mode are needed: the flag steers this record's repairs, and the mode
    // itself is passed on to the children.
    explicit Validation(ValidMode mode) : _modify(mode == ValidMode::Modify), _mode(mode) {}

    // False when the test ends here; true when it goes on (after a repair in Modify).
    bool Fault() {
        if (!_modify) {
            _failure = ValidResult::Error;
            return false;
        }
        _repaired = true;
        return true;
    }

    // Dereferences the container, so Present or AtLeast must have succeeded on it first. Empty
    // slots are no fault. In Check a negative answer from a child ends the run and becomes the
    // record's own result.
    bool Children(const UD_User::ChildArray& field) {
        for (const std::unique_ptr<ChildClass>& child : *field) {
            if (!child) continue;
            const ValidResult answer = child->Validity(_mode);
            if (!_modify && static_cast<int>(answer) < 0) {
                _failure = answer;
                return false;
            }
            if (_modify) _children = std::max(_children, answer);
        }
        return true;
    }

    // A missing container: a new empty one in Modify.
    template <class T>
    bool Present(std::optional<std::vector<T>>& field) {
        if (field) return true;
        if (!Fault()) return false;
        field.emplace();
        return true;
    }

    // A container shorter than length: a new one of that length holding the old
    // elements in their places.
    template <class T>
    bool AtLeast(std::optional<std::vector<T>>& field, size_t length) {
        if (field && field->size() >= length) return true;
        if (!Fault()) return false;
        // The added places hold default elements: {7, 8, 9} brought to length 5 becomes {7, 8, 9,
        // 0, 0}, and child slots are added empty. Moving the old elements keeps the child objects
        // themselves, so pointers to them stay valid.
        std::vector<T> grown(length);
        if (field) std::move(field->begin(), field->end(), grown.begin());
        field = std::move(grown);
        return true;
    }

    bool Date(DateTime& date) {
        const KiroSystem::Time& time = SS::System::Time();
        // Both limits belong to the accepted range. A date outside it, on either side, is set to
        // BeginTime in Modify.
        if (date >= time.BeginTime && date <= time.EndTime) return true;
        if (!Fault()) return false;
        date = time.BeginTime;
        return true;
    }

    // An empty container passes, as no minimum length is asked for dates. In Modify the loop runs
    // to the end and mends each bad date; in Check it stops at the first.
    bool Dates(UD_User::Dates& field) {
        if (!Present(field)) return false;
        for (DateTime& date : *field)
            if (!Date(date)) return false;
        return true;
    }

    bool Text(std::optional<std::string>& text) {
        // Missing and empty texts are both faults. The replacement is the same "-" that
        // GameDataInit writes, so a repaired text passes the next run.
        if (text && !text->empty()) return true;
        if (!Fault()) return false;
        text = "-";
        return true;
    }

    ValidResult Result() const {
        // A recorded failure outranks the rest. Without one, Check can only have succeeded, while
        // Modify reports the higher of the record's own outcome and its children's answers.
        if (_failure) return *_failure;
        if (!_modify) return ValidResult::Success;
        return std::max(_repaired ? ValidResult::SuccessWithModify : ValidResult::Success, _children);
    }

private:
    bool _modify;
    ValidMode _mode;
    bool _repaired = false;
    ValidResult _children = ValidResult::Success;
    std::optional<ValidResult> _failure;
};

// The returned flag only says whether the run reached its end; the outcome is kept in v. In Check
// the order of the tests decides which fault is reported when there are several. Each container is
// tested for presence before its elements are visited, and the || keeps Children from running on a
// missing one.
bool RunValidity(UD_User& record, Validation& v) {
    if (!v.AtLeast(record._Inner_ArrayChildClass(), 6) || !v.Children(record._Inner_ArrayChildClass()))
        return false;
    if (!v.AtLeast(record._Inner_ArrayTest(), 5)) return false;
    if (!v.Dates(record._Inner_DateTimeArrayTest())) return false;
    if (!v.Dates(record._Inner_DateTimeListTest())) return false;
    if (!v.Present(record._Inner_ListChildClass()) || !v.Children(record._Inner_ListChildClass()))
        return false;
    if (!v.Present(record._Inner_ListTest())) return false;
    for (std::optional<std::string>& text : *record._Inner_ListTest())
        if (!v.Text(text)) return false;
    if (!v.Date(record._Inner_DateTimeTest())) return false;
    return v.Text(record._Inner_DonTClone()) && v.Text(record._Inner_Id()) &&
           v.Text(record._Inner_NickName());
}

// ---- Copy -----------------------------------------------------------------------------------

template <class T>
std::optional<std::vector<T>> CopyOf(const std::optional<std::vector<T>>& field) {
    // Serves element types that can be copied, and a missing container stays missing. Child arrays
    // need the overload below, because unique_ptr has no copy; overload resolution prefers that
    // non-template function for them.
    return field;
}

UD_User::ChildArray CopyOf(const UD_User::ChildArray& field) {
    if (!field) return std::nullopt;
    Children copy;
    copy.reserve(field->size());
    // Empty slots are copied as empty slots, so each child keeps its index. The children are
    // cloned, so changing one in the copy leaves the source alone.
    for (const std::unique_ptr<ChildClass>& child : *field) copy.push_back(child ? child->Clone() : nullptr);
    return copy;
}

// ---- JSON -----------------------------------------------------------------------------------

Token TextToken(const std::optional<std::string>& text) {
    return text ? Token(*text) : Token(nullptr);
}

Token DateToken(DateTime date) {
    return Token(KiroSystem::Json::WriteDate(date));
}

Token ChildToken(const std::unique_ptr<ChildClass>& child) {
    return child ? GameCore::ChildClass_Passive::ToToken(*child) : Token(nullptr);
}

// The field's elements as an array, an empty container put in place first when it is missing.
template <class T, class Write>
Token ArrayToken(std::optional<std::vector<T>>& field, Write write) {
    // Writing JSON therefore changes a record with a missing container. The text then holds [] and
    // not null, and ReadArray turns [] into an empty container, whereas it would skip a null.
    if (!field) field.emplace();
    Token array = Token::array();
    for (const T& element : *field) array.push_back(write(element));
    return array;
}

// The pointer leads into root and is valid only as long as that tree. Null means the member is
// absent; a member whose value is JSON null gives a real pointer, so callers still test the type.
const Token* Member(const Token& root, const char* name) {
    const auto found = root.find(name);
    return found == root.end() ? nullptr : &*found;
}

void ReadText(const Token& root, const char* name, std::optional<std::string>& field) {
    const Token* value = Member(root, name);
    // An absent member, a null or a value of another type leaves the field as it was.
    if (value != nullptr && value->is_string()) field = value->get<std::string>();
}

// An array member becomes a new container of its length, each element read by `read`.
template <class T, class Read>
void ReadArray(const Token& root, const char* name, std::optional<std::vector<T>>& field, Read read) {
    const Token* value = Member(root, name);
    if (value == nullptr || !value->is_array()) return;
    std::vector<T> elements;
    elements.reserve(value->size());
    // The elements are gathered aside and replace the old container as a whole; nothing is merged.
    // Reading [4, 9] into a field of five numbers leaves two, which a later Validity in Modify
    // extends to {4, 9, 0, 0, 0}.
    for (const Token& element : *value) elements.push_back(read(element));
    field = std::move(elements);
}

std::optional<std::string> TextOf(const Token& element) {
    return element.is_string() ? std::optional<std::string>(element.get<std::string>()) : std::nullopt;
}

int32_t NumberOf(const Token& element) {
    // A number that cannot be taken as 32 bits after rounding, or an element of another type,
    // counts as 0.
    return Platform::JsonRoundedInt32(element).value_or(0);
}

DateTime DateOf(const Token& element) {
    return KiroSystem::Json::ReadDateToken(element).value_or(DateTime());
}

// Null and other non-objects become an empty slot, matching the null that ChildToken writes for
// one. For an object, members that are absent or unusable keep the values the new child was
// constructed with.
std::unique_ptr<ChildClass> ChildOf(const Token& element) {
    if (!element.is_object()) return nullptr;
    auto child = std::make_unique<ChildClass>();
    GameCore::ChildClass_Passive::FromToken(*child, element);
    return child;
}

}  // namespace

UD_User_Passive::UD_User_Passive() = default;

UD_User_Passive::~UD_User_Passive() = default;

void UD_User_Passive::GameDataInit(UD_User* record) {
    // The six empty slots and five zeros are the minimum lengths RunValidity asks for, so the two
    // places must change together. With the "-" texts and BeginTime, a fresh record passes Check
    // without a repair.
    record->_Inner_ArrayChildClass() = Children(6);
    record->_Inner_ArrayTest() = std::vector<int32_t>(5, 0);
    record->_Inner_DateTimeArrayTest() = std::vector<DateTime>();
    record->_Inner_DateTimeListTest() = std::vector<DateTime>();
    record->_Inner_ListChildClass() = Children();
    record->_Inner_ListTest() = std::vector<std::optional<std::string>>();
    record->_Inner_ChildClass() = nullptr;
    record->_Inner_DateTimeTest() = SS::System::Time().BeginTime;
    record->_Inner_DonTClone() = "-";
    record->_Inner_Id() = "-";
    record->_Inner_NickName() = "-";
    // The helpers look up their containers through the record at each call, so they need no
    // rebuilding after a read or a repair. Running this method again destroys the earlier helpers,
    // and pointers to them with it.
    _arrayChildClass = std::make_unique<ArrayChildClassHelper>(*record);
    _arrayTest = std::make_unique<ArrayTestHelper>(*record);
    _dateTimeArrayTest = std::make_unique<DateTimeArrayTestHelper>(*record);
    _dateTimeListTest = std::make_unique<DateTimeListTestHelper>(*record);
    _listChildClass = std::make_unique<ListChildClassHelper>(*record);
    _listTest = std::make_unique<ListTestHelper>(*record);
    PassiveHalf::GameDataInit(record);
}

ValidResult UD_User_Passive::Validity(UD_User* record, ValidMode mode) {
    // Answered before the record is touched, so Modify repairs nothing until set-up has run.
    if (!IsInit()) return ValidResult::NotInit;
    Validation validation(mode);
    RunValidity(*record, validation);
    return validation.Result();
}

// The containers and the single child are copied in depth, so the two records share no child.
// _donTClone is not carried over: the copy keeps what its constructor gave it. The record must not
// be null.
std::unique_ptr<UD_User> UD_User_Passive::Clone(UD_User* record) {
    auto copy = std::make_unique<UD_User>(KiroSystem::DontUseExtern{});
    copy->_Inner_Id() = record->Id();
    copy->_Inner_NickName() = record->NickName();
    copy->_Inner_DateTimeTest() = record->DateTimeTest();
    copy->_Inner_ArrayChildClass() = CopyOf(record->_Inner_ArrayChildClass());
    copy->_Inner_ArrayTest() = CopyOf(record->_Inner_ArrayTest());
    copy->_Inner_DateTimeArrayTest() = CopyOf(record->_Inner_DateTimeArrayTest());
    copy->_Inner_DateTimeListTest() = CopyOf(record->_Inner_DateTimeListTest());
    copy->_Inner_ListChildClass() = CopyOf(record->_Inner_ListChildClass());
    copy->_Inner_ListTest() = CopyOf(record->_Inner_ListTest());
    // Without a child there is nothing to clone, and the copy's own field is left alone.
    if (GameCore::ChildClass* child = record->ChildClass()) copy->_Inner_ChildClass() = child->Clone();
    return copy;
}

std::string UD_User_Passive::ToJson(KiroSystem::Object* originalRaw, bool isIndent) {
    auto* record = dynamic_cast<UD_User*>(originalRaw);
    // The cast gives null for a missing object and for one of another class; both end in an empty
    // text.
    if (record == nullptr) return {};
    Token root = Token::object();
    root["_id"] = TextToken(record->Id());
    root["_donTClone"] = TextToken(record->DonTClone());
    root["_nickName"] = TextToken(record->NickName());
    root["_listTest"] = ArrayToken(record->_Inner_ListTest(), TextToken);
    root["_arrayTest"] = ArrayToken(record->_Inner_ArrayTest(), [](int32_t v) { return Token(v); });
    root["_dateTimeListTest"] = ArrayToken(record->_Inner_DateTimeListTest(), DateToken);
    root["_dateTimeArrayTest"] = ArrayToken(record->_Inner_DateTimeArrayTest(), DateToken);
    root["_dateTimeTest"] = DateToken(record->DateTimeTest());
    root["_listChildClass"] = ArrayToken(record->_Inner_ListChildClass(), ChildToken);
    root["_arrayChildClass"] = ArrayToken(record->_Inner_ArrayChildClass(), ChildToken);
    root["_childClass"] = ChildToken(record->_Inner_ChildClass());
    return KiroSystem::Json::Write(root, isIndent);
}

KiroSystem::Object* UD_User_Passive::FromJson(KiroSystem::Object* raw, const std::string& json) {
    auto* record = dynamic_cast<UD_User*>(raw);
    if (record == nullptr) return nullptr;
    // Parsed before the first field is written, so an exception from here leaves the record as it
    // was. The fields are then taken one by one, and those the text lacks keep their values.
    const Token root = SS::System::Json().Parse(json);
    ReadText(root, "_id", record->_Inner_Id());
    ReadText(root, "_donTClone", record->_Inner_DonTClone());
    ReadText(root, "_nickName", record->_Inner_NickName());
    ReadArray(root, "_listTest", record->_Inner_ListTest(), TextOf);
    ReadArray(root, "_arrayTest", record->_Inner_ArrayTest(), NumberOf);
    ReadArray(root, "_dateTimeListTest", record->_Inner_DateTimeListTest(), DateOf);
    ReadArray(root, "_dateTimeArrayTest", record->_Inner_DateTimeArrayTest(), DateOf);
    if (const Token* value = Member(root, "_dateTimeTest")) {
        // A date that cannot be read keeps the old one here, unlike in the date arrays, where
        // DateOf puts a default date in its place.
        if (std::optional<DateTime> date = KiroSystem::Json::ReadDateToken(*value))
            record->_Inner_DateTimeTest() = *date;
    }
    ReadArray(root, "_listChildClass", record->_Inner_ListChildClass(), ChildOf);
    ReadArray(root, "_arrayChildClass", record->_Inner_ArrayChildClass(), ChildOf);
    // An object replaces the child with a new one, and pointers to the old child end there. A null
    // or an absent member keeps the present child.
    if (const Token* value = Member(root, "_childClass"); value != nullptr && value->is_object())
        record->_Inner_ChildClass() = ChildOf(*value);
    return record;
}

}  // namespace Kiro::UD
