#pragma once

#include "core/estimate/field_edit.hpp"

#include <algorithm>
#include <cstddef>
#include <optional>
#include <string>

namespace velmuran::testing {

// One entry field's text and selection, edited as the core says: what a front end's line edit
// holds, with the core's replacement made in it.
struct FieldModel {
    FieldKind kind;
    std::u16string text;
    std::size_t selStart = 0;
    std::size_t selLength = 0;

    [[nodiscard]] std::size_t maxLength() const { return static_cast<std::size_t>(RuleFor(kind).maxLength); }
    [[nodiscard]] FieldSelection selection() const { return {selStart, selStart + selLength}; }

    void select(std::size_t start, std::size_t length)
    {
        selStart = std::min(start, text.size());
        selLength = std::min(length, text.size() - selStart);
    }
    void selectAll() { select(0, text.size()); }
    void caretToEnd() { select(text.size(), 0); }

    // Makes the edit, when there is one; a refused input leaves the field as it was.
    void make(const std::optional<FieldEdit>& edit)
    {
        if (!edit)
            return;
        text = Applied(text, *edit);
        select(edit->caret, 0);
    }
    // The input as the core's rules for this field decide it.
    void input(const FieldInput& input) { make(EditField(kind, text, selection(), input)); }
};

} // namespace velmuran::testing
