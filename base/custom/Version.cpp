/*
 * Converts a three-part version between its numeric, text and underscore-separated forms. The
 * packed number gives three decimal digits each to the sub and debug parts, and the constructor
 * taking one number undoes what DisplayByNumber does. Parsing goes through the three-part
 * constructor, so parsed values are clamped to the ranges that this packing relies on. The
 * addMainVersion argument shifts only the displayed main part and leaves the object unchanged.
 */
#include "base/interface/Version.h"

#include <array>
#include <charconv>

#include "base/interface/Format.h"
#include "base/interface/Math.h"

namespace Kiro::KiroSystem {
namespace {

// 32-bit arithmetic that wraps instead of overflowing, as the display forms
// have always computed with an out-of-range addition.
int32_t WrapAdd(int32_t a, int32_t b) {
    // Goes through uint32_t because signed overflow is undefined in C++, while unsigned arithmetic
    // wraps.
    return static_cast<int32_t>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b));
}
int32_t WrapMul(int32_t a, int32_t b) {
    return static_cast<int32_t>(static_cast<uint32_t>(a) * static_cast<uint32_t>(b));
}

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

std::string_view TrimBlanks(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    return text;
}

// A signed decimal 32-bit integer, the whole part, with an optional sign and
// blanks around it as the platform's integer parse accepts them.
bool ParseInt32(std::string_view part, int32_t& value) {
    part = TrimBlanks(part);
    if (!part.empty() && part.front() == '+') {
        part.remove_prefix(1);
        // from_chars accepts a minus sign itself, so without this test "+-5" would parse as -5.
        if (!part.empty() && part.front() == '-') return false;
    }
    if (part.empty()) return false;
    const char* end = part.data() + part.size();
    auto [ptr, error] = std::from_chars(part.data(), end, value);
    // Requiring ptr to reach the end rejects trailing text such as "12a"; a number outside 32 bits
    // fails through error.
    return error == std::errc() && ptr == end;
}

}  // namespace

Version::Version(int32_t main, int32_t sub, int32_t debug)
    : MainVersion(Math::Clamp(main, 0, 99)),
      SubVersion(Math::Clamp(sub, 0, 999)),
      DebugVersion(Math::Clamp(debug, 0, 999)) {}

// 12034005 splits into 12, 34 and 5. SubVersion is computed from MainVersion, so MainVersion must
// be declared before it in the class.
Version::Version(int32_t displayNumber)
    : MainVersion(displayNumber / 1000000),
      SubVersion(displayNumber / 1000 - MainVersion * 1000),
      DebugVersion(displayNumber % 1000) {}

int32_t Version::DisplayByNumber(int32_t addMainVersion) const {
    return WrapAdd(WrapAdd(WrapMul(WrapAdd(MainVersion, addMainVersion), 1000000), WrapMul(SubVersion, 1000)),
                   DebugVersion);
}

std::string Version::DisplayByText(int32_t addMainVersion) const {
    return FormatComposite("{0}.{1:D3}.{2:D3}",
                           {WrapAdd(MainVersion, addMainVersion), SubVersion, DebugVersion});
}

// Version 1, 2, 3 gives "1_002_003", a form TryParseFromLambdaConfig reads back.
std::string Version::DisplayByAssetBundle() const {
    return FormatComposite("{0}_{1:D3}_{2:D3}", {MainVersion, SubVersion, DebugVersion});
}

// Main 1 and sub 2 give "1002", with no separator.
std::string Version::DisplayDyTextOnlyMainAndSub(int32_t addMainVersion) const {
    return FormatComposite("{0}{1:D3}", {WrapAdd(MainVersion, addMainVersion), SubVersion});
}

bool Version::TryParseFromLambdaConfig(std::string_view text, Version& version) {
    // Set before any check, so after a failure the caller holds a default version with
    // DebugVersion 1, never a half-parsed one.
    version = Version();
    version.DebugVersion = 1;
    if (text.empty()) return false;

    text = TrimBlanks(text);
    std::array<int32_t, 3> parts{};
    size_t count = 0;
    size_t start = 0;
    while (true) {
        const size_t cut = text.find('_', start);
        const std::string_view part = text.substr(start, cut == std::string_view::npos ? cut : cut - start);
        // The count test comes first, so a fourth part fails before parts is indexed past its end.
        // An empty part, as in "1__3", fails in ParseInt32.
        if (count == parts.size() || !ParseInt32(part, parts[count])) return false;
        ++count;
        if (cut == std::string_view::npos) break;
        start = cut + 1;
    }
    if (count != parts.size()) return false;
    // Out-of-range parts are clamped rather than refused: "1_2000_3" succeeds with a sub version
    // of 999.
    version = Version(parts[0], parts[1], parts[2]);
    return true;
}

// A null pointer is treated as empty text: the result is false and version is still reset.
bool Version::TryParseFromLambdaConfig(const char* text, Version& version) {
    return TryParseFromLambdaConfig(text ? std::string_view(text) : std::string_view(), version);
}

}  // namespace Kiro::KiroSystem
