#pragma once

#include <any>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>
#include <vector>

#include "base/interface/AssemblyRegistry.h"
#include "base/interface/EnumNames.h"
#include "base/interface/Exceptions.h"
#include "base/interface/System.h"

// clang-format off
#define KIRO_ACCESS_TYPE(X) \
    X(None, 0) X(Bool, 1) X(Enum, 2) X(Float, 3) X(Double, 4) X(Int, 5) X(Long, 6) X(UInt, 7) X(Object, 8) \
    X(String, 9) X(Date, 10) X(Struct, 11)
// clang-format on
#define KIRO_STORAGE_MEMBER_KIND(X) X(None, 0) X(Key, 1) X(Value, 2) X(Parent, 3) X(ChildValue, 4)

namespace Kiro::KiroSystem {

namespace TypeDetail {

// Walks every loaded assembly's types in order and makes the next instance of
// a concrete type that derives from, or implements, the target.
class ImplementingWalk {
public:
    ImplementingWalk(std::string target, bool targetIsInterface, std::vector<std::any> args);
    // The next instance, or null at the end.
    std::unique_ptr<Object> Next();

private:
    std::string _target;
    bool _targetIsInterface;
    std::vector<std::any> _args;
    size_t _assembly = 0;
    size_t _type = 0;
};

}  // namespace TypeDetail

// The type service, reached as SS::System::Type(): reflection queries over the
// loaded assemblies and the type words of the offline code generator. It holds
// no state.
class Type {
public:
    // The class's own full name, which its text form gives.
    static constexpr std::string_view FullName = "Kiro.KiroSystem.Type";

    Type() {}

    // One member of a generated data class as the code generator describes it.
    class MemberValueConfigs {
    public:
        enum class AccessType : int32_t { KIRO_ACCESS_TYPE(KIRO_ENUM_MEMBER) };
        enum class StorageMemberKind : int32_t { KIRO_STORAGE_MEMBER_KIND(KIRO_ENUM_MEMBER) };

        std::string Comment;
        // The declared type word: int, long, flag, string, an enumeration's name...
        std::string Type;
        std::string Define;
        std::string HtmlTitle;
        std::string HtmlComment;
        bool IsFlag = false;
        bool IsEnum = false;
        bool IsEncryptionType = false;
        bool IsEncryptionEventType = false;
        bool IsSet = false;
        bool IsSetEvent = false;
        bool IsSerializeField = false;
        bool IsAccess = false;
        bool IsUseMemberValueAttr = false;
        bool AttrCanEditAtUnityEditor = false;
        bool IsReq = false;
        std::string AttrName;
        std::string AttrComment;
        // Not empty for an array member.
        std::string ArrayLengthOrType;
        bool IsList = false;
        bool IsClone = false;
        bool IsDeepCopy = false;
        bool IsStorageSearch = false;
        // Read as a StorageMemberKind.
        int64_t StorageMember = 0;

        // The low 32 bits of StorageMember.
        StorageMemberKind GetStorageMember() const;
        // Drops "Array" for an array member, else "List" for a list member.
        std::string WithoutArrayOrListSuffix(std::string_view name) const;
        // "_" and raw with its first character in lower case for a serialised
        // field; an empty raw then throws IndexOutOfRangeException.
        std::string GetFieldNameInner(std::string_view raw) const;
        std::string GetFieldNameWithoutArraySuffixInner(std::string_view raw) const;
        std::string GetMemberdNameWithoutArrayOrListSuffixInner(std::string_view raw) const;
        bool IsFlagType() const;
    };

    // Every registered type T is assignable from, in load order and each
    // assembly's order: T itself, its subclasses and implementers, abstract
    // ones and interfaces included. T must be registered
    // (InvalidOperationException otherwise).
    template <class T>
    std::vector<const TypeInfo*> GetAssignableFroms() const {
        return AssignableFroms(AssemblyRegistry::Process().RequireType(typeid(T)));
    }

    // A lazy sequence of new T objects, one for every concrete registered type
    // that derives from T (T a class) or implements T (T an interface), made
    // with the constructor whose parameter types are those of args, each only
    // when the next element is asked for. Every walk, through begin() or
    // GetEnumerator(), walks again and makes new objects. A type without a
    // fitting constructor throws MissingMethodException at its element.
    template <class T>
    class Instances {
    public:
        class Enumerator {
        public:
            bool MoveNext() {
                std::unique_ptr<Object> next = _walk.Next();
                if (!next) {
                    _current.reset();
                    return false;
                }
                T* typed = dynamic_cast<T*>(next.get());
                if (typed == nullptr)
                    throw InvalidCastException("A registered implementer is not of its base.");
                next.release();
                _current.reset(typed);
                return true;
            }
            // The element MoveNext made; the enumerator keeps it until the next move.
            T* Current() const { return _current.get(); }
            std::unique_ptr<T> TakeCurrent() { return std::move(_current); }
            [[noreturn]] void Reset() { throw NotSupportedException("Specified method is not supported."); }

        private:
            friend class Instances;
            explicit Enumerator(TypeDetail::ImplementingWalk walk) : _walk(std::move(walk)) {}
            TypeDetail::ImplementingWalk _walk;
            std::unique_ptr<T> _current;
        };

        class iterator {
        public:
            using value_type = std::unique_ptr<T>;
            using difference_type = std::ptrdiff_t;
            iterator() = default;
            std::unique_ptr<T>& operator*() { return _value; }
            iterator& operator++() {
                Advance();
                return *this;
            }
            void operator++(int) { Advance(); }
            bool operator==(std::default_sentinel_t) const { return _enumerator == nullptr; }

        private:
            friend class Instances;
            explicit iterator(std::shared_ptr<Enumerator> enumerator) : _enumerator(std::move(enumerator)) {
                Advance();
            }
            void Advance() {
                if (_enumerator->MoveNext()) {
                    _value = _enumerator->TakeCurrent();
                } else {
                    _enumerator.reset();
                    _value.reset();
                }
            }
            std::shared_ptr<Enumerator> _enumerator;
            std::unique_ptr<T> _value;
        };

        Enumerator GetEnumerator() const { return Enumerator(Walk()); }
        iterator begin() const { return iterator(std::make_shared<Enumerator>(GetEnumerator())); }
        std::default_sentinel_t end() const { return {}; }

    private:
        friend class Type;
        Instances(const TypeInfo& target, std::vector<std::any> args)
            : _target(&target), _args(std::move(args)) {}
        TypeDetail::ImplementingWalk Walk() const {
            return TypeDetail::ImplementingWalk(_target->FullName(), _target->IsInterface(), _args);
        }
        const TypeInfo* _target;
        std::vector<std::any> _args;
    };

    template <class T, class... Args>
    Instances<T> GetInstancesOfImplementingTypes(Args... args) const {
        return Instances<T>(AssemblyRegistry::Process().RequireType(typeid(T)),
                            std::vector<std::any>{std::any(std::move(args))...});
    }

    // bool, the signed and unsigned 16-, 32- and 64-bit integers, float, double.
    bool IsPremitiveType(std::type_index type) const;
    // The reader of Convert that decodes the type ("ToInt32"); "Unknown" when none.
    std::string TypeToFullNameUpper(std::type_index type) const;
    // The generated code's word for the type ("int", "string"); its full name otherwise.
    std::string TypeToFullName(std::type_index type) const;

    // The access kind of a declared member type: UInt for a flag, Enum for an
    // enumeration, Date, then the words int/int32, uint/uint32, long/int64,
    // bool/boolean, f32/float, f64/double and string in any case (or the full
    // names of those types); any other word by the registered type it names:
    // Struct for a value type, Object for any other or none.
    MemberValueConfigs::AccessType GetAccessType(std::string_view type, bool isFlag, bool isEnum) const;
    // The generated code's type word for the access kind; the declared type
    // itself for Enum and Object, the empty text for Date, Struct and None.
    std::string GetAccessTypeAtGenerate(std::string_view type, bool isFlag, bool isEnum) const;

    // The accessor the generated code reads or writes a member with ("GetInt32").
    std::string GetFunctionName(bool isGet, bool isEnum, bool isFlag, std::string_view type) const;
    // The generated code's type for a declared type: the target's own type for
    // int, string, bool and flag, otherwise the type under nameSpace.
    std::string GetCodeGenerateType(std::string_view type, std::optional<std::string_view> nameSpace) const;

    // The qualified names the generated code is written with.
    static constexpr std::string_view CodeInt32 = "int32_t";
    static constexpr std::string_view CodeUInt32 = "uint32_t";
    static constexpr std::string_view CodeString = "std::string";
    static constexpr std::string_view CodeBoolean = "bool";
    static constexpr std::string_view TokenKindEnumeration = "Kiro.KiroSystem.JTokenType";

    // The generated test of a JSON token kind held in compareText for the access kind.
    std::string JsonConvertText(std::string_view type, bool isFlag, bool isEnum,
                                std::string_view compareText) const;

private:
    static std::vector<const TypeInfo*> AssignableFroms(const TypeInfo& target);
};

std::string_view EnumName(Type::MemberValueConfigs::AccessType value);
std::string_view EnumName(Type::MemberValueConfigs::StorageMemberKind value);
std::span<const EnumMember> EnumMembers(Type::MemberValueConfigs::AccessType value);
std::span<const EnumMember> EnumMembers(Type::MemberValueConfigs::StorageMemberKind value);

}  // namespace Kiro::KiroSystem
