/*
 * Finds what a letter reaches by matching it, without case, against the access keys that captions
 * mark. AccessKeyTargetOf settles on the first situation that applies: an open menu, then Alt with
 * the menu bar before the controls, then a plain letter on a button. The searches run in table
 * order, so when two captions mark the same letter the earlier row wins.
 */
#include "core/ui/access_keys.hpp"

#include "core/ui/design_rules.hpp"

#include <algorithm>

namespace velmuran {
namespace {

bool marks(std::u16string_view caption, char16_t letter)
{
    const auto key = AccessKey(caption);
    return key && FoldAccessKey(*key) == FoldAccessKey(letter);
}

MenuIndex entryOf(const WindowDesign& window, MenuIndex parent, char16_t letter)
{
    const auto found = std::find_if(window.menus.begin(), window.menus.end(), [&](const MenuDesign& row) {
        return row.parent == parent && row.kind != MenuKind::Separator && marks(row.caption, letter);
    });
    return found == window.menus.end() ? NoMenu : found->id;
}

ControlIndex controlOf(const WindowDesign& window, char16_t letter, bool buttonsOnly)
{
    const auto found = std::find_if(window.controls.begin(), window.controls.end(), [&](const ControlDesign& row) {
        return (!buttonsOnly || row.kind == ControlKind::Button) && TakesFocus(row.kind) && marks(row.caption, letter);
    });
    return found == window.controls.end() ? NoControl : found->id;
}

bool takesText(const WindowDesign& window)
{
    return std::any_of(window.controls.begin(), window.controls.end(),
                       [](const ControlDesign& row) { return row.kind == ControlKind::Text; });
}

} // namespace

char16_t FoldAccessKey(char16_t key)
{
    // Capitals lie 0x20 below: ä (0xE4) becomes Ä (0xC4). 0xF7 is the division sign, which would
    // turn into the multiplication sign 0xD7; ÿ (0xFF) stays, its capital being outside Latin-1.
    const bool latin1Lower = key >= 0xE0 && key <= 0xFE && key != 0xF7;
    if ((key >= u'a' && key <= u'z') || latin1Lower)
        return static_cast<char16_t>(key - 0x20);
    return key;
}

AccessKeyTarget AccessKeyTargetOf(const WindowDesign& window, char16_t letter, bool alt, MenuIndex openMenu)
{
    // An open menu takes the letter even when no entry marks it, so the press does not fall
    // through to the controls.
    if (openMenu != NoMenu)
        return {NoControl, entryOf(window, openMenu, letter)};
    if (alt) {
        if (const MenuIndex entry = entryOf(window, NoMenu, letter); entry != NoMenu)
            return {NoControl, entry};
        return {controlOf(window, letter, false), NoMenu};
    }
    if (takesText(window))
        return {};
    return {controlOf(window, letter, true), NoMenu};
}

} // namespace velmuran
