/*
 * Checks the code generation report: the call stack text stored with each message, the grouping of
 * messages by project and name, and the HTML made from them. The fixture replaces the platform's
 * call stack with frames chosen by the test. A message takes its stack when it is added, so Stack
 * has to be called before the add it is meant for. HTML is compared as exact text, including the
 * CRLF line ends.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/interface/CodeGenResult.h"
#include "base/interface/Exceptions.h"
#include "platform/interface/CallStack.h"
#include "platform/interface/ProcessState.h"
#include "platform/tests/TempFolder.h"

using namespace Kiro;
using namespace Kiro::GenV2;
using ::Platform::StackFrame;

namespace {

// The stack the provider reports; frame 0 is the message's constructor, frame 1 the add operation.
class CodeGenLog : public testing::Test {
protected:
    void SetUp() override {
        ::Platform::SetCallStackProvider([this] { return _frames; });
    }
    // The provider holds a pointer to this fixture, so it must be removed before the fixture is
    // destroyed.
    void TearDown() override { ::Platform::ResetProcessState(); }
    // Puts the given callers between two inner frames and one outermost frame. Those three should
    // never show up in a message's text, so a test states only the part it expects to see.
    void Stack(std::vector<StackFrame> callers) {
        _frames = {{"gen/CodeGenResult.cpp", 1}, {"gen/CodeGenResult.cpp", 2}};
        _frames.insert(_frames.end(), callers.begin(), callers.end());
        _frames.push_back({"main.cpp", 99});
    }

private:
    std::vector<StackFrame> _frames;
};

// The page up to and including its body tag, the only place where the tinted and plain forms
// differ.
std::string Opening(bool tinted) {
    std::string text =
        "<!DOCTYPE html>\r\n<html>\r\n\r\n<head>\r\n  <style>\r\n    table,\r\n    th,\r\n    td {\r\n"
        "      border: 1px solid black;\r\n      border-collapse: collapse;\r\n    }\r\n\r\n    th,\r\n"
        "    td {\r\n      padding: 5px;\r\n      text-align: left;\r\n    }\r\n\r\n    caption {\r\n"
        "      font-weight: bold;\r\n      border-color: #666666;\r\n    }\r\n  </style>\r\n</head>\r\n\r\n";
    return text + (tinted ? "<body style=\"background-color:rgb(255, 221, 221)\">\r\n" : "<body>\r\n");
}

const std::string kClosing = "</body>\r\n\r\n</html>";

}  // namespace

TEST_F(CodeGenLog, StackTextsRunFromTheCallerOutwardsWithoutFoldersAndTheOutermostFrame) {
    // One path with slashes and one with backslashes; both must lose their folders. The expected
    // text keeps a blank after the last frame.
    Stack({{"/src/tools/A", 10}, {"C:\\work\\B", 20}});
    EXPECT_EQ(CodeGenMessage("m").StackTrace, "A:10 > B:20 ");
    Stack({{"A.cpp", 7}});
    EXPECT_EQ(CodeGenMessage("m").StackTrace, "A.cpp:7 ");
    Stack({});
    // With no callers only the three surrounding frames are left, and all are dropped.
    EXPECT_EQ(CodeGenMessage("m").StackTrace, "");
    ::Platform::SetCallStackProvider({});
    // An empty provider yields an empty text, not an error.
    EXPECT_EQ(CodeGenMessage("m").StackTrace, "");
}

TEST_F(CodeGenLog, TheReportMatchesItsFixtureByteForByte) {
    CodeGenResult result;
    CodeGenResultProjectMessageGroup& localization = result.CreateCodeGenProjectMessageGroup("Localization");
    CodeGenResultMessageGroup& strings = localization.CreateOrFindCodeGenMessageGroupForLocalization(
        "Strings", K::KiroSystem::Localization::KR, "Main");
    // The three kinds of message get zero, two and one callers, so the fixture covers each length
    // of stack text.
    Stack({});
    strings.AddInfoMessageFormat("Read {0} rows", 3);
    Stack({{"a/A", 10}, {"b/B", 20}});
    strings.AddWraningMessages("Row 4 has no text");
    // Angle brackets in the file name, then an ampersand and quotes in the message, put characters
    // with a meaning in HTML into both columns.
    Stack({{"include/T<1>.h", 5}});
    strings.AddErrorMessagesFormat("Cell {0} & more", "\"A<1>\"");
    // A group without messages, to fix how the report treats one.
    localization.CreateOrFindCodeGenMessageGroup("Empty");
    Stack({});
    result.CreateCodeGenProjectMessageGroup("Tables")
        .CreateOrFindCodeGenMessageGroup("Sounds")
        .AddInfoMessage("ok");

    const std::string fixture =
        PlatformTesting::ReadBytes(std::string(KIRO_BASE_SOURCE_DIR) + "/tests/fixtures/CodeGenReport.html");
    // Stops here on an empty fixture, before a comparison that would print the whole report as a
    // mismatch.
    ASSERT_FALSE(fixture.empty());
    EXPECT_EQ(result.HtmlText(), fixture);
}

TEST_F(CodeGenLog, TheBodyIsTintedByExceptionsAndErrorsOnly) {
    CodeGenResult empty;
    EXPECT_EQ(empty.HtmlText(), Opening(false) + kClosing);

    CodeGenResult warned;
    Stack({});
    warned.CreateCodeGenProjectMessageGroup("P").CreateOrFindCodeGenMessageGroup("G").AddWraningMessages("w");
    const std::string text = warned.HtmlText();
    // rfind with position 0 can match only at the start, so this tests that the text begins with
    // the plain opening.
    EXPECT_EQ(text.rfind(Opening(false), 0), 0u);
    EXPECT_NE(text.find("      <td style=\"color: #D5B400;\">w</td>\r\n"), std::string::npos);
    EXPECT_NE(text.find("      <caption style=\"color: black; \">P - G</caption>    </h2>\r\n"),
              std::string::npos);

    CodeGenResult failed;
    failed.CreateCodeGenProjectMessageGroup("P").ExceptionMessage = "boom";
    // The exception message alone tints the page. With no groups there are no tables, and "boom"
    // itself does not appear in the text.
    EXPECT_EQ(failed.HtmlText(), Opening(true) + kClosing);
}

TEST_F(CodeGenLog, GroupsAreFoundByNameAndProjectsAlwaysAdded) {
    CodeGenResult result;
    CodeGenResultProjectMessageGroup& first = result.CreateCodeGenProjectMessageGroup("P");
    CodeGenResultProjectMessageGroup& second = result.CreateCodeGenProjectMessageGroup("P");
    // first is used again below, after a second project was added, so growing the list must not
    // move the projects already in it.
    EXPECT_NE(&first, &second);
    EXPECT_EQ(result.CodeGenResultProjectMessageGroups.size(), 2u);
    CodeGenResultMessageGroup& group = first.CreateOrFindCodeGenMessageGroup("G");
    EXPECT_EQ(&first.CreateOrFindCodeGenMessageGroup("G"), &group);
    EXPECT_EQ(group.ProjectName, "P");
    EXPECT_EQ(first
                  .CreateOrFindCodeGenMessageGroupForLocalization("Strings", K::KiroSystem::Localization::KR,
                                                                  "Main")
                  .GroupName,
              "Strings_KR.xlsx(Sheet = Main)");
    // "G" was asked for twice but added once; the other group is the localization one, whose name
    // is built from the file, language and sheet.
    EXPECT_EQ(first.CodeGenResultMessageGroups.size(), 2u);

    // {1} asks for a second argument where only one is given. The text is formatted before
    // anything is stored, so the failed call leaves no message behind.
    EXPECT_THROW(group.AddInfoMessageFormat("{1}", 1), FormatException);
    EXPECT_TRUE(group.InfoMessages.empty());

    const KiroSystem::CodeGeneratorException error("bad sheet");
    EXPECT_STREQ(error.what(), "bad sheet");
    EXPECT_TRUE(error.File.empty());
    // Checks only that the type can be made without arguments; the cast keeps the unused variable
    // from causing a warning.
    EditorToGenResults nothing;
    (void)nothing;
}
