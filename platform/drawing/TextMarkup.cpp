/*
 * Splits text with colour tags into spans of plain text, each with its colour or none.
 * ParseColorMarkup works in three passes: it collects the well-formed tags, pairs opening with
 * closing ones, then cuts the text at the paired tags. Tags that are malformed or have no partner
 * remain as visible text.
 */
#include "platform/interface/TextMarkup.h"

#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

namespace Platform {
namespace {

struct NamedColor {
    std::string_view Name;
    uint32_t Rgba;
};

// Colours are packed as red, green, blue, alpha from the highest byte down, the same order that
// hex values are brought to in ParseMarkupColor.
constexpr std::array<NamedColor, 22> kNamedColors{{
    {"aqua", 0x00FFFFFF},   {"black", 0x000000FF},     {"blue", 0x0000FFFF},    {"brown", 0xA52A2AFF},
    {"cyan", 0x00FFFFFF},   {"darkblue", 0x0000A0FF},  {"fuchsia", 0xFF00FFFF}, {"green", 0x008000FF},
    {"grey", 0x808080FF},   {"lightblue", 0xADD8E6FF}, {"lime", 0x00FF00FF},    {"magenta", 0xFF00FFFF},
    {"maroon", 0x800000FF}, {"navy", 0x000080FF},      {"olive", 0x808000FF},   {"orange", 0xFFA500FF},
    {"purple", 0x800080FF}, {"red", 0xFF0000FF},       {"silver", 0xC0C0C0FF},  {"teal", 0x008080FF},
    {"white", 0xFFFFFFFF},  {"yellow", 0xFFFF00FF},
}};

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Changes ASCII letters only, so matching does not depend on the locale.
char Lower(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        if (Lower(a[i]) != Lower(b[i])) return false;
    }
    return true;
}

// A colour tag found in the text: where it is, and for an opening tag its colour.
struct Tag {
    size_t Begin;
    size_t End;  // one past '>'
    bool Opens;
    Color Value;
    bool Matched = false;
};

constexpr std::string_view kOpenPrefix = "<color=";
constexpr std::string_view kClose = "</color>";

// Recognises a tag that starts exactly at the given position. It fills tag only on success; an
// unreadable colour such as "<color=#f00>", with three digits, makes the whole tag ordinary text.
bool ReadTag(std::string_view text, size_t at, Tag& tag) {
    const std::string_view rest = text.substr(at);
    if (rest.size() >= kClose.size() && EqualsIgnoreCase(rest.substr(0, kClose.size()), kClose)) {
        tag = {at, at + kClose.size(), false, {}};
        return true;
    }
    if (rest.size() < kOpenPrefix.size() ||
        !EqualsIgnoreCase(rest.substr(0, kOpenPrefix.size()), kOpenPrefix))
        return false;
    const size_t close = rest.find('>', kOpenPrefix.size());
    if (close == std::string_view::npos) return false;
    Color value;
    if (!ParseMarkupColor(rest.substr(kOpenPrefix.size(), close - kOpenPrefix.size()), value)) return false;
    tag = {at, at + close + 1, true, value};
    return true;
}

}  // namespace

// Takes '#' with six or eight hex digits, or a listed name in any letter case. On failure out is
// left as it was.
bool ParseMarkupColor(std::string_view value, Color& out) {
    if (!value.empty() && value[0] == '#') {
        const std::string_view hex = value.substr(1);
        if (hex.size() != 6 && hex.size() != 8) return false;
        uint32_t rgba = 0;
        for (char c : hex) {
            const int digit = HexDigit(c);
            if (digit < 0) return false;
            rgba = (rgba << 4) | static_cast<uint32_t>(digit);
        }
        // Six digits carry no alpha, so full opacity is appended: "#FF8000" reads as 0xFF8000 and
        // becomes 0xFF8000FF.
        if (hex.size() == 6) rgba = (rgba << 8) | 0xFF;
        out = Color::FromRgba32(rgba);
        return true;
    }
    for (const NamedColor& named : kNamedColors) {
        if (EqualsIgnoreCase(value, named.Name)) {
            out = Color::FromRgba32(named.Rgba);
            return true;
        }
    }
    return false;
}

std::vector<TextSpan> ParseColorMarkup(std::string_view text) {
    std::vector<Tag> tags;
    for (size_t at = text.find('<'); at != std::string_view::npos; at = text.find('<', at + 1)) {
        Tag tag{};
        if (ReadTag(text, at, tag)) {
            tags.push_back(tag);
            // The loop searches from at + 1, so this resumes right behind the tag. After a failed
            // read, the search goes on one character past the '<'.
            at = tag.End - 1;
        }
    }
    // Pair closing tags with the nearest open one before them, like brackets.
    std::vector<size_t> open;
    // In "<color=red>a<color=blue>b</color>" the closing tag pairs with blue, and the red tag
    // stays in the text. A closing tag with nothing open is left unmatched too.
    for (size_t i = 0; i < tags.size(); ++i) {
        if (tags[i].Opens) {
            open.push_back(i);
        } else if (!open.empty()) {
            tags[open.back()].Matched = true;
            tags[i].Matched = true;
            open.pop_back();
        }
    }

    std::vector<TextSpan> spans;
    std::vector<Color> colors;
    // Adds a piece in the innermost open colour, or none. A neighbour of the same look is
    // extended, so tags that change nothing do not split the text.
    auto emit = [&](std::string_view piece) {
        if (piece.empty()) return;
        const bool hasColor = !colors.empty();
        const Color color = hasColor ? colors.back() : Color{};
        if (!spans.empty() && spans.back().HasColor == hasColor &&
            (!hasColor || spans.back().SpanColor == color)) {
            spans.back().Text.append(piece);
            return;
        }
        spans.push_back({std::string(piece), hasColor, color});
    };
    size_t cursor = 0;
    for (const Tag& tag : tags) {
        if (!tag.Matched) continue;  // stays in the text
        emit(text.substr(cursor, tag.Begin - cursor));
        if (tag.Opens) {
            colors.push_back(tag.Value);
        } else {
            // The stack cannot be empty here, since a matched closing tag always follows the
            // opening tag it was paired with.
            colors.pop_back();
        }
        cursor = tag.End;
    }
    // The rest after the last matched tag, or the whole text when no tag matched.
    emit(text.substr(cursor));
    return spans;
}

}  // namespace Platform
