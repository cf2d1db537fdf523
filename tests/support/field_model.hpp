#pragma once

#include "core/estimate/field_rules.hpp"

#include <algorithm>
#include <cstddef>
#include <optional>
#include <string>

namespace velmuran::testing {

// One entry field's own editing, as a line edit does it: the selection is replaced by what gets
// in, Backspace deletes the selection or the character before the caret, and nothing grows past
// the longest text. What gets in is the rules' decision, handed in by the caller.
struct FieldModel {
    static constexpr char16_t Backspace = 8;

    FieldKind kind;
    std::u16string text;
    std::size_t selStart = 0;
    std::size_t selLength = 0;

    [[nodiscard]] std::size_t maxLength() const { return static_cast<std::size_t>(RuleFor(kind).maxLength); }
    // The characters that stay when the selection is replaced.
    [[nodiscard]] std::size_t kept() const { return text.size() - selLength; }

    void select(std::size_t start, std::size_t length)
    {
        selStart = std::min(start, text.size());
        selLength = std::min(length, text.size() - selStart);
    }
    void selectAll() { select(0, text.size()); }
    void caretToEnd() { select(text.size(), 0); }

    // A typed character the rules let through; one that does not fit is dropped whole.
    void type(char16_t passed)
    {
        if (passed == Backspace) {
            if (selLength == 0 && selStart > 0) {
                --selStart;
                selLength = 1;
            }
            replaceSelection(u"");
            return;
        }
        if (kept() < maxLength())
            replaceSelection(std::u16string(1, passed));
    }

    // Puts text in place of the selection, as much as the longest text leaves room for.
    void replaceSelection(const std::u16string& insert)
    {
        text.erase(selStart, selLength);
        const std::size_t room = maxLength() > text.size() ? maxLength() - text.size() : 0;
        const std::u16string taken = insert.substr(0, room);
        text.insert(selStart, taken);
        selStart += taken.size();
        selLength = 0;
    }
};

} // namespace velmuran::testing
