#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/interface/Color.h"

namespace Platform {

// A piece of text with the colour its markup gave it (none: the label's own colour).
struct TextSpan {
    std::string Text;
    bool HasColor = false;
    Color SpanColor;

    friend bool operator==(const TextSpan&, const TextSpan&) = default;
};

// Splits text at its colour markup: <color=#RRGGBBAA>...</color> and
// <color=#RRGGBB>...</color> (hex in either case), and the usual colour names
// (<color=red>). Tags nest; the innermost colour wins. Only a tag that is
// closed counts: an unclosed <color=...>, a stray </color> and every other tag
// stay in the text as they are. Neighbouring spans of the same colour are merged.
std::vector<TextSpan> ParseColorMarkup(std::string_view text);

// "#RRGGBB", "#RRGGBBAA" or a colour name; false for anything else.
bool ParseMarkupColor(std::string_view value, Color& out);

}  // namespace Platform
