#pragma once

#include <gtest/gtest.h>

#include <cctype>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "base/interface/Exceptions.h"

namespace Kiro::Testing {

// One generated table as its definition gives it, with its operations over
// plain numbers, so that one test can ask every table the same questions.
struct RowProbe {
    int32_t Position;
    int32_t Value;
    std::string_view Name;  // empty for a free position
    int32_t Hash32;
};

struct SeriesProbe {
    std::string_view Name;
    int32_t Begin;
    int32_t End;
    int32_t FirstPosition;
    std::function<int32_t(int32_t)> Get;
    std::function<const void*()> Object;
    std::function<int32_t()> ObjectBegin;
    std::function<int32_t()> ObjectEnd;
};

struct TableProbe {
    std::string_view Name;
    int32_t Begin = 0;
    int32_t End = 0;
    int32_t DefinedBegin = 0;
    int32_t DefinedEnd = 0;
    bool EmptyRow = false;
    bool NameHashValues = false;
    std::vector<RowProbe> Rows;
    std::vector<int32_t> Kinds;
    std::function<int32_t(int32_t)> GetByIndex;
    std::function<int32_t(int32_t)> GetByHash32;
    std::function<int32_t(std::string_view)> GetByName;
    std::function<int32_t()> GetByNullName;
    std::function<bool(int32_t)> IsValid;
    std::function<int32_t(int32_t)> Index;
    std::function<const std::string&(int32_t)> ToString;
    // A value as formatted text and the log show it.
    std::function<std::string(int32_t)> Format;
    // Text tables: the text of a value in a language, and the defined texts by position and language.
    std::function<std::string(int32_t, int32_t)> Localization;
    std::vector<std::vector<std::string>> Texts;
    std::vector<SeriesProbe> Series;
};

constexpr int32_t kNone = -1;

// Every question the common table shape answers, asked of one table.
inline void ExpectTableAnswers(const TableProbe& t) {
    SCOPED_TRACE(std::string(t.Name));
    EXPECT_EQ(t.Begin, t.DefinedBegin);
    EXPECT_EQ(t.End, t.DefinedEnd);
    ASSERT_EQ(static_cast<int32_t>(t.Rows.size()), t.End);

    // Kinds: every value from Begin on, free positions included, Empty not.
    std::vector<int32_t> kinds;
    for (const RowProbe& r : t.Rows)
        if (r.Position >= t.Begin) kinds.push_back(r.Value);
    EXPECT_EQ(t.Kinds, kinds);

    // The row a text names exactly, as the lookup by name must find it.
    auto rowNamed = [&](std::string_view text) {
        for (const RowProbe& other : t.Rows)
            if (!other.Name.empty() && other.Name == text && !(t.EmptyRow && other.Position == 0))
                return other.Value;
        return kNone;
    };

    for (const RowProbe& r : t.Rows) {
        SCOPED_TRACE(r.Name.empty() ? "position " + std::to_string(r.Position) : std::string(r.Name));
        bool isEmpty = t.EmptyRow && r.Position == 0;
        EXPECT_EQ(t.GetByIndex(r.Position), r.Value);
        EXPECT_EQ(t.Index(r.Value), r.Position);
        EXPECT_EQ(t.IsValid(r.Value), !isEmpty);
        const std::string& name = t.ToString(r.Value);
        EXPECT_EQ(&t.ToString(r.Value), &name) << "ToString makes each name once";
        if (r.Name.empty()) {
            EXPECT_EQ(name, std::to_string(r.Position));
            EXPECT_EQ(t.Format(r.Value), std::to_string(r.Value));
            continue;
        }
        EXPECT_EQ(name, r.Name);
        EXPECT_EQ(t.Format(r.Value), r.Name);
        EXPECT_EQ(t.GetByHash32(r.Hash32), r.Value);
        EXPECT_NE(t.GetByHash32(static_cast<int32_t>(static_cast<uint32_t>(r.Hash32) + 1u)), r.Value);
        // Empty is found by its hash but never by its name.
        EXPECT_EQ(t.GetByName(r.Name), isEmpty ? kNone : r.Value);
        std::string lower(r.Name);
        for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        if (lower != r.Name) {
            EXPECT_EQ(t.GetByName(lower), rowNamed(lower));
        }
        EXPECT_EQ(t.GetByName(std::string(r.Name) + " "), kNone);
        std::string_view shorter = r.Name.substr(0, r.Name.size() - 1);
        EXPECT_EQ(t.GetByName(shorter), rowNamed(shorter));
    }

    // Beyond the rows: GetByIndex gives the number back (or None for a table
    // valued by hashes), IsValid rejects it and ToString fails.
    for (int32_t outside : {t.End, t.End + 7, -2}) {
        SCOPED_TRACE("outside " + std::to_string(outside));
        int32_t value = t.GetByIndex(outside);
        EXPECT_EQ(value, t.NameHashValues ? kNone : outside);
        if (!t.NameHashValues) {
            EXPECT_FALSE(t.IsValid(value));
            EXPECT_THROW(t.ToString(value), IndexOutOfRangeException);
            EXPECT_EQ(t.Format(value), std::to_string(value));
        }
    }
    EXPECT_EQ(t.GetByIndex(kNone), kNone);
    EXPECT_FALSE(t.IsValid(kNone));
    EXPECT_EQ(t.Index(kNone), kNone);
    EXPECT_THROW(t.ToString(kNone), IndexOutOfRangeException);
    EXPECT_EQ(t.Format(kNone), "None");
    EXPECT_EQ(t.GetByHash32(0), kNone);
    EXPECT_EQ(t.GetByName(""), kNone);
    EXPECT_EQ(t.GetByName("None"), kNone);
    EXPECT_EQ(t.GetByNullName(), kNone);

    for (const SeriesProbe& s : t.Series) {
        SCOPED_TRACE("series " + std::string(s.Name));
        EXPECT_EQ(s.Object(), s.Object()) << "a series is made once";
        EXPECT_EQ(s.ObjectBegin(), s.Begin);
        EXPECT_EQ(s.ObjectEnd(), s.End);
        for (int32_t n = s.Begin; n < s.End; ++n)
            EXPECT_EQ(s.Get(n), t.Rows[static_cast<size_t>(s.FirstPosition + n - s.Begin)].Value) << n;
        EXPECT_EQ(s.Get(s.Begin - 1), kNone);
        EXPECT_EQ(s.Get(s.End), kNone);
    }
}

}  // namespace Kiro::Testing
