#pragma once

#include <deque>
#include <exception>
#include <string>
#include <string_view>
#include <vector>

#include "base/interface/Exceptions.h"
#include "base/interface/Format.h"
#include "base/interface/Localization.h"

namespace Kiro::GenV2 {

// One message of a code-generator run and the call stack that produced it,
// "file:line > " per frame from the caller of the add operation outwards
// (the outermost frame left out), file names without their folders, ending
// in one blank: "A:10 > B:20 ".
class CodeGenMessage {
public:
    explicit CodeGenMessage(std::string message);

    std::string Message;
    std::string StackTrace;
};

// The messages of one group of a project (one sheet of one language's file).
class CodeGenResultMessageGroup {
public:
    CodeGenResultMessageGroup() = default;
    CodeGenResultMessageGroup(std::string projectName, std::string groupName)
        : ProjectName(std::move(projectName)), GroupName(std::move(groupName)) {}

    std::string ProjectName;
    std::string GroupName;
    std::vector<CodeGenMessage> InfoMessages;
    std::vector<CodeGenMessage> WraningMessages;
    std::vector<CodeGenMessage> ErrorMessages;

    void AddInfoMessage(std::string message);
    void AddWraningMessages(std::string message);
    void AddErrorMessages(std::string message);
    // Formatted first, so a bad format throws before anything is added.
    template <class... Args>
    void AddInfoMessageFormat(std::string_view format, const Args&... args) {
        AddInfoMessage(FormatComposite(format, {FormatArg(args)...}));
    }
    template <class... Args>
    void AddWraningMessagesFormat(std::string_view format, const Args&... args) {
        AddWraningMessages(FormatComposite(format, {FormatArg(args)...}));
    }
    template <class... Args>
    void AddErrorMessagesFormat(std::string_view format, const Args&... args) {
        AddErrorMessages(FormatComposite(format, {FormatArg(args)...}));
    }

    // Appends the group's table: errors, then warnings, then information; nothing
    // for a group without messages.
    void HtmlText(std::string& builder) const;

    // Writes a table's opening on construction and its closing on Dispose (or
    // destruction, once).
    class MakeHtmlLogTable {
    public:
        MakeHtmlLogTable(std::string& sb, std::string_view projectName, std::string_view groupName);
        virtual ~MakeHtmlLogTable();
        MakeHtmlLogTable(const MakeHtmlLogTable&) = delete;
        MakeHtmlLogTable& operator=(const MakeHtmlLogTable&) = delete;

        virtual void Dispose();
        void AddInfoMsg(const CodeGenMessage& message);
        void AddWraningMsg(const CodeGenMessage& message);
        void AddErrorMsg(const CodeGenMessage& message);

    private:
        std::string& _sb;
        bool _disposed = false;
    };
};

// The groups of one project. Groups are kept in a deque, so references to them stay valid.
class CodeGenResultProjectMessageGroup {
public:
    CodeGenResultProjectMessageGroup() = default;
    explicit CodeGenResultProjectMessageGroup(std::string projectName)
        : ProjectName(std::move(projectName)) {}

    std::string ProjectName;
    bool IsSuccess = false;
    std::string ExceptionMessage;
    std::deque<CodeGenResultMessageGroup> CodeGenResultMessageGroups;

    // The first group of that exact name, or a new one of this project added at the end.
    CodeGenResultMessageGroup& CreateOrFindCodeGenMessageGroup(std::string_view groupName);
    // The group "{file}_{language}.xlsx(Sheet = {sheet})".
    CodeGenResultMessageGroup& CreateOrFindCodeGenMessageGroupForLocalization(
        std::string_view fileName, K::KiroSystem::Localization language, std::string_view sheetName);

    void HtmlText(std::string& builder) const;
};

// A code-generator run's result log and its HTML report.
class CodeGenResult {
public:
    bool IsSuccess = false;
    std::string ExceptionMessage;
    std::deque<CodeGenResultProjectMessageGroup> CodeGenResultProjectMessageGroups;

    // A new project group added at the end, even when one of that name exists.
    CodeGenResultProjectMessageGroup& CreateCodeGenProjectMessageGroup(std::string projectName);

    // The whole report: one page, lines ending in CR LF, tinted red when a
    // project has an exception message or a group has an error. Texts from the
    // log are written with & < > and " escaped, so a message cannot break the page.
    std::string HtmlText() const;

    // Writes the page's opening on construction and its closing on Dispose (or
    // destruction, once).
    class MakeHtmlLogRoot {
    public:
        MakeHtmlLogRoot(std::string& sb, bool hasError);
        virtual ~MakeHtmlLogRoot();
        MakeHtmlLogRoot(const MakeHtmlLogRoot&) = delete;
        MakeHtmlLogRoot& operator=(const MakeHtmlLogRoot&) = delete;

        virtual void Dispose();

    private:
        std::string& _sb;
        bool _disposed = false;
    };
};

// Nothing but a constructor.
class EditorToGenResults {
public:
    EditorToGenResults() {}
};

}  // namespace Kiro::GenV2

namespace Kiro::KiroSystem {

// The code generator's exception. File is never set by a constructor.
class CodeGeneratorException : public Exception {
public:
    CodeGeneratorException()
        : Exception("Exception of type 'Kiro.KiroSystem.CodeGeneratorException' was thrown.") {}
    explicit CodeGeneratorException(const std::string& message) : Exception(message) {}
    CodeGeneratorException(const std::string& message, std::exception_ptr inner)
        : Exception(message), InnerException(std::move(inner)) {}

    std::string File;
    std::exception_ptr InnerException;
};

}  // namespace Kiro::KiroSystem
