/*
 * The tests install a CapturingLogSink through a ScopedLogSink, call the Dev functions and compare
 * the captured entries with exact levels and texts. They separate calls that write an entry, calls
 * that write nothing even for a false condition, and calls whose malformed format throws before an
 * entry exists. A final table runs FormatComposite directly, without a sink.
 */
#include <gtest/gtest.h>

#include "base/interface/Dev.h"
#include "base/interface/Exceptions.h"

using namespace Kiro;

namespace {

enum class Fruit { Apple, Pear };
// The {4} case in the Specifiers table prints Pear through this overload.
std::string_view EnumName(Fruit f) {
    return f == Fruit::Apple ? "Apple" : "Pear";
}

}  // namespace

TEST(Dev, WritesLevelsAndExactMessages) {
    CapturingLogSink sink;
    // Declared after the sink, so it is destroyed first and the sink outlives its installation.
    ScopedLogSink guard(sink);
    Dev::LogErrorFormat("Assembly {0} 을 찾지 못했다", "AppPassive");
    Dev::LogWarning("w");
    Dev::LogFormat("{0}+{1}={2}", 1, 2, 3);
    Dev::ErrorNotExist("Sounds", "BGM");
    Dev::ErrorInvalidFormat("Text", "x");
    DevExtention::LogError("e");
    // ASSERT rather than EXPECT, because the lines below index six entries and must not run on a
    // shorter list.
    ASSERT_EQ(sink.Entries.size(), 6u);
    EXPECT_EQ(sink.Entries[0], (LogEntry{LogLevel::Error, "Assembly AppPassive 을 찾지 못했다"}));
    EXPECT_EQ(sink.Entries[1], (LogEntry{LogLevel::Warning, "w"}));
    EXPECT_EQ(sink.Entries[2], (LogEntry{LogLevel::Info, "1+2=3"}));
    EXPECT_EQ(sink.Entries[3], (LogEntry{LogLevel::Error, "Sounds\n BGM이 존재 하지 않습니다"}));
    EXPECT_EQ(sink.Entries[4], (LogEntry{LogLevel::Error, "Text\n x 은 잘못된 형식이다"}));
    EXPECT_EQ(sink.Entries[5], (LogEntry{LogLevel::Error, "e"}));
}

TEST(Dev, EmptyCallsWriteNothingAndNeverFail) {
    CapturingLogSink sink;
    ScopedLogSink guard(sink);
    Dev::Log("nothing");
    Dev::Assert(false);
    Dev::Assert(false, "stop?");
    // {5} has no matching argument and would throw if formatted, so silence here shows that the
    // text is not even parsed.
    Dev::AssertFormat(false, "{5} is never formatted", 1);
    Dev::ProfileBegin("c", "t", false);
    Dev::ProfileEnd("c", "t", true);
    DevExtention::Log("x");
    EXPECT_TRUE(sink.Entries.empty());
}

TEST(Dev, FormatErrorsReachTheCaller) {
    CapturingLogSink sink;
    ScopedLogSink guard(sink);
    EXPECT_THROW(Dev::LogErrorFormat("{1}", "only one"), FormatException);
    EXPECT_THROW(Dev::LogFormat("{0", 1), FormatException);
    EXPECT_THROW(Dev::LogFormat("a}b"), FormatException);
    EXPECT_TRUE(sink.Entries.empty());
}

TEST(Format, Specifiers) {
    struct Case {
        std::string format;
        std::string expected;
    };
    const Case cases[] = {
        {"{0:D2}", "07"},   {"{1:F0}", "3"},    {"{2:n0}", "1,234,567"}, {"{3}", "True"},
        {"{4}", "Pear"},    {"{5}", "0.1"},     {"{6:F2}", "-0.13"},     {"{0,3}|{0,-3}|", "  7|7  |"},
        {"{{{0}}}", "{7}"}, {"{7:D3}", "-005"}, {"{8:N2}", "1,000.50"},  {"{9:X4}", "00FF"},
        {"{10}", ""},       {"{1}", "2.5"},
    };
    const char* null = nullptr;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.format);
        // Arguments are numbered from 0, so {7:D3} takes -5 and gives -005: the sign is not
        // counted among the three digits. Halves round away from zero (2.5 to 3, -0.125 to -0.13),
        // 0.1f prints without the digits a widening to double would add, and a null text prints as
        // nothing.
        EXPECT_EQ(FormatComposite(c.format,
                                  {7, 2.5, 1234567, true, Fruit::Pear, 0.1f, -0.125, -5, 1000.5, 255u, null}),
                  c.expected);
    }
    EXPECT_THROW(FormatComposite("{0:D2}", {1.5}), FormatException);
    EXPECT_THROW(FormatComposite("{0:Q}", {1}), FormatException);
}
