#pragma once

#include "core/estimate/field_rules.hpp"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

// One edit of a numeric field, decided once for every front end: what the user did to the field's
// text and selection becomes either a refusal or exactly one replacement, which the front end
// applies with its toolkit's own replace (so that undo keeps working where the toolkit has it).
namespace velmuran {

struct FieldSelection {
    std::size_t start = 0;
    std::size_t end = 0; // not before start
};

// What the user did.
struct TypedText {
    std::u16string_view characters; // key presses, each put through the typing rule ('\b' alone: Backspace)
};
struct InsertedText {
    std::u16string_view text; // a paste, a drop, a keyboard's replacement: checked whole
};
struct ChangedText {
    std::u16string_view now; // the text as the toolkit already changed it
    std::size_t cursor;      // where the caret is in it: the inserted run ends there at the latest
};
using FieldInput = std::variant<TypedText, InsertedText, ChangedText>;

// The characters from start to end of the field's text (as it was before the input) give way to
// text, and the caret goes to caret.
struct FieldEdit {
    std::size_t start = 0;
    std::size_t end = 0;
    std::u16string text;
    std::size_t caret = 0;

    friend bool operator==(const FieldEdit&, const FieldEdit&) = default;
};

// The edit `input` makes of a field of `kind` holding `text` with `selection`, or nothing when it
// is refused and the field keeps what it had. Typed characters pass the typing rule one by one
// (a comma becoming the period); inserted text, its commas made periods, holds only digits and
// periods or is refused whole; then what is inserted is cut
// from its end to the room the field's longest text leaves; an insertion of which nothing fits is
// refused. Deleting is always let through.
std::optional<FieldEdit> EditField(FieldKind kind, std::u16string_view text, FieldSelection selection,
                                   const FieldInput& input);

// The text once the edit is made.
std::u16string Applied(std::u16string_view text, const FieldEdit& edit);

} // namespace velmuran
