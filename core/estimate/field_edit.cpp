#include "core/estimate/field_edit.hpp"

#include <algorithm>

namespace velmuran {
namespace {

constexpr char16_t Backspace = 8;

// `inserted` in place of the characters from start to end: refused when none of a non-empty
// insertion gets in, cut to the room left when some does.
std::optional<FieldEdit> replace(FieldKind kind, std::size_t length, std::size_t start, std::size_t end,
                                 std::u16string_view inserted)
{
    const std::size_t kept = length - (end - start);
    const auto accepted = AcceptedInsertion(kind, inserted, kept);
    if (!accepted || (accepted->empty() && !inserted.empty()))
        return std::nullopt;
    return FieldEdit{start, end, *accepted, start + accepted->size()};
}

std::optional<FieldEdit> backspace(FieldSelection selection)
{
    if (selection.start != selection.end)
        return FieldEdit{selection.start, selection.end, {}, selection.start};
    if (selection.start == 0)
        return std::nullopt;
    return FieldEdit{selection.start - 1, selection.start, {}, selection.start - 1};
}

} // namespace

std::optional<FieldEdit> EditField(FieldKind kind, std::u16string_view text, FieldSelection selection,
                                   const FieldInput& input)
{
    selection.end = std::min(selection.end, text.size());
    selection.start = std::min(selection.start, selection.end);

    if (const auto* typed = std::get_if<TypedText>(&input)) {
        if (typed->characters == std::u16string_view(&Backspace, 1))
            return backspace(selection);
        std::u16string passed;
        for (const char16_t character : typed->characters) {
            if (character == Backspace)
                continue;
            if (const auto let = FilterKeyPress(character))
                passed += *let;
        }
        if (passed.empty())
            return std::nullopt;
        return replace(kind, text.size(), selection.start, selection.end, passed);
    }
    if (const auto* inserted = std::get_if<InsertedText>(&input)) {
        if (inserted->text.empty())
            return std::nullopt;
        return replace(kind, text.size(), selection.start, selection.end, inserted->text);
    }
    // The toolkit changed the text already: what it inserted is what stands between the runs the
    // text before and after have in common, and it is judged as if it had been inserted.
    const auto& changed = std::get<ChangedText>(input);
    const TextChange change = ChangeBetween(text, changed.now, changed.cursor);
    const std::u16string_view inserted =
        changed.now.substr(change.head, changed.now.size() - change.tail - change.head);
    return replace(kind, text.size(), change.head, text.size() - change.tail, inserted);
}

std::u16string Applied(std::u16string_view text, const FieldEdit& edit)
{
    std::u16string result(text.substr(0, edit.start));
    result += edit.text;
    result += text.substr(edit.end);
    return result;
}

} // namespace velmuran
