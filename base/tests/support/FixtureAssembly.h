#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/interface/AssemblyRegistry.h"
#include "base/interface/EnumNames.h"

// The classes and enumerations the tests of the registry-driven utilities
// stand on, in two assemblies: "BaseFixture" and the legacy module
// "SorvaneLegacyModule".
namespace BaseFixture {

using Kiro::KiroSystem::Object;

// Numbered properties Item1..Item3, a list property, an array field and plain
// fields of each kind the JSON assignment writes.
class Slots : public Object {
public:
    int32_t Item1() const { return _items[0]; }
    void SetItem1(int32_t v) { _items[0] = v; }
    int32_t Item2() const { return _items[1]; }
    void SetItem2(int32_t v) { _items[1] = v; }
    int32_t Item3() const { return _items[2]; }
    void SetItem3(int32_t v) { _items[2] = v; }
    const std::vector<int32_t>& Scores() const { return _scores; }
    void SetScores(const std::vector<int32_t>& v) { _scores = v; }
    const std::vector<std::vector<std::string>>& Rows() const { return _rows; }
    void SetRows(const std::vector<std::vector<std::string>>& v) { _rows = v; }
    const std::string& Title() const { return _title; }
    void SetTitle(const std::string& v) { _title = v; }

    std::array<std::string, 3> Names{"a", "b", "c"};
    int64_t Count = 0;
    double Ratio = 0;
    bool Enabled = false;
    std::vector<std::string> Tags;

private:
    std::array<int32_t, 3> _items{};
    std::vector<int32_t> _scores;
    std::vector<std::vector<std::string>> _rows;
    std::string _title;
};

// Only Item2: no run of numbered properties starts.
class OnlySecond : public Object {
public:
    int32_t Item2() const { return 2; }
};

// An interface, an abstract class implementing it and two concrete shapes.
class IShape : public Object {
public:
    virtual int32_t Size() const = 0;
};

class Shape : public IShape {};

class Circle : public Shape {
public:
    Circle() { ++Made; }
    explicit Circle(int32_t radius) : _radius(radius) { ++Made; }
    int32_t Size() const override { return _radius; }
    static inline int Made = 0;

private:
    int32_t _radius = 1;
};

// Only the constructor without parameters.
class Square : public Shape {
public:
    Square() { ++Made; }
    int32_t Size() const override { return 4; }
    static inline int Made = 0;
};

#define BASE_FIXTURE_GRADE(X) X(None, 0) X(Bronze, 1) X(Silver, 2) X(Gold, 3) X(End, 4)
#define BASE_FIXTURE_TAB(X) X(Home, 0) X(Shop, 1)
#define BASE_FIXTURE_CHOICE(X) X(선택안함, 0) X(Yes, 1) X(No, 2)
#define BASE_FIXTURE_MODE(X) X(None, -1) X(Solo, 0) X(Duo, 1)

enum class Grade : int32_t { BASE_FIXTURE_GRADE(KIRO_ENUM_MEMBER) };
enum class Tab : int32_t { BASE_FIXTURE_TAB(KIRO_ENUM_MEMBER) };
enum class Choice : int32_t { BASE_FIXTURE_CHOICE(KIRO_ENUM_MEMBER) };
enum class Mode : int32_t { BASE_FIXTURE_MODE(KIRO_ENUM_MEMBER) };

std::span<const Kiro::EnumMember> EnumMembers(Grade);
std::span<const Kiro::EnumMember> EnumMembers(Tab);
std::span<const Kiro::EnumMember> EnumMembers(Choice);
std::span<const Kiro::EnumMember> EnumMembers(Mode);

// Static functions the generator's texts describe.
std::string Describe(int32_t count, const std::vector<int32_t>& values);
void Tick();

// A class whose full name looks like a legacy enumeration's.
class Data : public Object {};

inline constexpr std::string_view kAssembly = "BaseFixture";
inline constexpr std::string_view kLegacyAssembly = "SorvaneLegacyModule";

// Loads both assemblies once; later calls find them loaded.
void Register();

Kiro::KiroSystem::LoadedAssembly& Assembly();
const Kiro::KiroSystem::TypeInfo& TypeOf(std::string_view fullName);

}  // namespace BaseFixture
