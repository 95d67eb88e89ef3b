/*
 * Collects code generation messages by project and group and renders them as one HTML page. A
 * message takes its call-stack text when it is constructed, and a group keeps errors, warnings and
 * information in separate lists. Rendering passes a single string from result to project to group;
 * the root and table writers append to it by reference, with opening markup in the constructor and
 * closing markup in Dispose. Their order of construction and disposal is therefore the nesting
 * order of the page.
 */
#include "base/interface/CodeGenResult.h"

#include "platform/interface/CallStack.h"

namespace Kiro::GenV2 {
namespace {

constexpr std::string_view kLineEnd = "\r\n";

void Line(std::string& sb, std::string_view text) {
    sb += text;
    sb += kLineEnd;
}

// Works in one pass, so the '&' of an entity just written is not escaped again. The bytes of
// multi-byte UTF-8 characters match no case and pass unchanged.
std::string Escaped(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        switch (c) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '"':
                out += "&quot;";
                break;
            default:
                out += c;
        }
    }
    return out;
}

// Accepts both separators and returns a path without one whole. The result is a view into the
// argument, so it must not outlive that text.
std::string_view FileNameOf(std::string_view path) {
    const size_t slash = path.find_last_of("/\\");
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

// Frame 0 is the message's constructor and frame 1 the add operation; the last
// frame, the outermost, is left out.
std::string StackText(const std::vector<::Platform::StackFrame>& frames) {
    std::string text;
    // Three frames or fewer add nothing; five give frames 2 and 3, the inner one first. Writing i
    // + 1 < size() avoids the unsigned wrap-around that size() - 1 has on an empty list.
    for (size_t i = 2; i + 1 < frames.size(); ++i) {
        text += FileNameOf(frames[i].File);
        text += ':';
        text += std::to_string(frames[i].Line);
        text += " > ";
    }
    const size_t first = text.find_first_not_of(" \t\r\n");
    // Without this exit an empty text would pass npos to substr, which throws.
    if (first == std::string::npos) return "";
    // Cutting the blank after the last separator leaves '>' at the end, where the loop below looks
    // for it.
    text = text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
    while (!text.empty() && text.back() == '>') text.pop_back();
    return text;
}

// cellOpening is written as raw markup, so it has to be a literal of this code; the message and
// its stack text go through Escaped.
void Row(std::string& sb, std::string_view cellOpening, const CodeGenMessage& message) {
    Line(sb, "    <tr>");
    Line(sb, std::string(cellOpening) + Escaped(message.Message) + "</td>");
    Line(sb, "      <td>" + Escaped(message.StackTrace) + "</td>");
    Line(sb, "    </tr>");
}

bool HasError(const CodeGenResult& result) {
    for (const auto& project : result.CodeGenResultProjectMessageGroups) {
        if (!project.ExceptionMessage.empty()) return true;
        for (const auto& group : project.CodeGenResultMessageGroups) {
            if (!group.ErrorMessages.empty()) return true;
        }
    }
    return false;
}

}  // namespace

CodeGenMessage::CodeGenMessage(std::string message)
    : Message(std::move(message)), StackTrace(StackText(::Platform::CurrentCallStack())) {}

void CodeGenResultMessageGroup::AddInfoMessage(std::string message) {
    InfoMessages.emplace_back(std::move(message));
}

void CodeGenResultMessageGroup::AddWraningMessages(std::string message) {
    WraningMessages.emplace_back(std::move(message));
}

void CodeGenResultMessageGroup::AddErrorMessages(std::string message) {
    ErrorMessages.emplace_back(std::move(message));
}

void CodeGenResultMessageGroup::HtmlText(std::string& builder) const {
    // A group without messages leaves no trace in the page, not even an empty table.
    if (InfoMessages.empty() && WraningMessages.empty() && ErrorMessages.empty()) return;
    MakeHtmlLogTable table(builder, ProjectName, GroupName);
    for (const CodeGenMessage& m : ErrorMessages) table.AddErrorMsg(m);
    for (const CodeGenMessage& m : WraningMessages) table.AddWraningMsg(m);
    for (const CodeGenMessage& m : InfoMessages) table.AddInfoMsg(m);
    table.Dispose();
}

CodeGenResultMessageGroup::MakeHtmlLogTable::MakeHtmlLogTable(std::string& sb, std::string_view projectName,
                                                              std::string_view groupName)
    : _sb(sb) {
    Line(_sb, "  <table>");
    Line(_sb, "    <h2>");
    // The caption runs straight into the heading's closing line.
    _sb += "      <caption style=\"color: black; \">" + Escaped(projectName) + " - " + Escaped(groupName) +
           "</caption>";
    Line(_sb, "    </h2>");
    Line(_sb, "    <tr>");
    Line(_sb, "      <th>메시지</th>");
    Line(_sb, "      <th>호출 스택</th>");
    Line(_sb, "    </tr>");
}

// Closes the table when the scope is left before the explicit Dispose, for instance by an
// exception.
CodeGenResultMessageGroup::MakeHtmlLogTable::~MakeHtmlLogTable() {
    MakeHtmlLogTable::Dispose();
}

void CodeGenResultMessageGroup::MakeHtmlLogTable::Dispose() {
    if (_disposed) return;
    // Set before writing, so the explicit call followed by the destructor yields one set of
    // closing lines.
    _disposed = true;
    Line(_sb, "  </table>");
    Line(_sb, "  <br>");
}

void CodeGenResultMessageGroup::MakeHtmlLogTable::AddInfoMsg(const CodeGenMessage& message) {
    Row(_sb, "      <td>", message);
}

void CodeGenResultMessageGroup::MakeHtmlLogTable::AddWraningMsg(const CodeGenMessage& message) {
    Row(_sb, "      <td style=\"color: #D5B400;\">", message);
}

void CodeGenResultMessageGroup::MakeHtmlLogTable::AddErrorMsg(const CodeGenMessage& message) {
    Row(_sb, "      <td style=\"color: #D50000;\">", message);
}

// Compares names exactly, case included, so repeated calls with one name gather their messages in
// one group. A new group takes its project name from this object.
CodeGenResultMessageGroup& CodeGenResultProjectMessageGroup::CreateOrFindCodeGenMessageGroup(
    std::string_view groupName) {
    for (CodeGenResultMessageGroup& group : CodeGenResultMessageGroups) {
        if (group.GroupName == groupName) return group;
    }
    return CodeGenResultMessageGroups.emplace_back(ProjectName, std::string(groupName));
}

// The formatted text is the lookup key, so the same file, language and sheet lead back to the same
// group.
CodeGenResultMessageGroup& CodeGenResultProjectMessageGroup::CreateOrFindCodeGenMessageGroupForLocalization(
    std::string_view fileName, K::KiroSystem::Localization language, std::string_view sheetName) {
    return CreateOrFindCodeGenMessageGroup(
        FormatComposite("{0}_{1}.xlsx(Sheet = {2})", {fileName, language, sheetName}));
}

void CodeGenResultProjectMessageGroup::HtmlText(std::string& builder) const {
    for (const CodeGenResultMessageGroup& group : CodeGenResultMessageGroups) group.HtmlText(builder);
}

// Appends without searching: two calls with the same name give two project groups.
CodeGenResultProjectMessageGroup& CodeGenResult::CreateCodeGenProjectMessageGroup(std::string projectName) {
    return CodeGenResultProjectMessageGroups.emplace_back(std::move(projectName));
}

std::string CodeGenResult::HtmlText() const {
    std::string sb;
    // The scan for errors has to finish first, since its answer picks the body tag that the
    // constructor writes ahead of the messages.
    MakeHtmlLogRoot root(sb, HasError(*this));
    for (const CodeGenResultProjectMessageGroup& project : CodeGenResultProjectMessageGroups)
        project.HtmlText(sb);
    // Must run before the return: the result is taken from sb before local destructors run, so
    // closing tags left to the destructor could miss the returned text.
    root.Dispose();
    return sb;
}

CodeGenResult::MakeHtmlLogRoot::MakeHtmlLogRoot(std::string& sb, bool hasError) : _sb(sb) {
    static constexpr std::string_view kOpening[] = {
        "<!DOCTYPE html>",
        "<html>",
        "",
        "<head>",
        "  <style>",
        "    table,",
        "    th,",
        "    td {",
        "      border: 1px solid black;",
        "      border-collapse: collapse;",
        "    }",
        "",
        "    th,",
        "    td {",
        "      padding: 5px;",
        "      text-align: left;",
        "    }",
        "",
        "    caption {",
        "      font-weight: bold;",
        "      border-color: #666666;",
        "    }",
        "  </style>",
        "</head>",
        "",
    };
    for (std::string_view line : kOpening) Line(_sb, line);
    Line(_sb, hasError ? "<body style=\"background-color:rgb(255, 221, 221)\">" : "<body>");
}

CodeGenResult::MakeHtmlLogRoot::~MakeHtmlLogRoot() {
    MakeHtmlLogRoot::Dispose();
}

void CodeGenResult::MakeHtmlLogRoot::Dispose() {
    if (_disposed) return;
    _disposed = true;
    Line(_sb, "</body>");
    Line(_sb, "");
    _sb += "</html>";
}

}  // namespace Kiro::GenV2
