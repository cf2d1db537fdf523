/*
 * Turns one container's controls into grid cells in three steps: collect and sort them in reading
 * order, group them into lines, then number the cells of those lines. A field that belongs to a
 * check box or label is passed over at its own place and placed when its partner is reached. The
 * placed flags let the walk skip what an earlier line already holds.
 */
#include "core/ui/column_layout.hpp"

#include <algorithm>
#include <cstddef>

namespace velmuran {
namespace {

using Line = std::vector<ControlIndex>;

// The field named after a check box of the same container, or NoControl.
ControlIndex fieldBeside(const std::vector<const ControlDesign*>& rows, const ControlDesign& check)
{
    const auto found = std::find_if(rows.begin(), rows.end(), [&check](const ControlDesign* row) {
        return row->kind == ControlKind::Text && row->namedAfter == check.id;
    });
    return found == rows.end() ? NoControl : (*found)->id;
}

bool labelsAField(const ControlDesign& row, ControlIndex container, const WindowDesign& window)
{
    // The NoControl test comes first, so Row is asked only about a real control. A label whose
    // field lies in another container counts as a plain control.
    return row.kind == ControlKind::Label && row.buddy != NoControl && Row(window, row.buddy).container == container;
}

// A field that stands with its check box or under its label, wherever its own place is.
bool goesWithAnother(const ControlDesign& field, const std::vector<const ControlDesign*>& rows,
                     const WindowDesign& window, ControlIndex container)
{
    // Needed besides the placed flags because a field can sort before its partner: one slightly
    // higher than its check box would otherwise take a row of its own first.
    return std::any_of(rows.begin(), rows.end(), [&](const ControlDesign* row) {
        return (labelsAField(*row, container, window) && row->buddy == field.id)
               || (row->kind == ControlKind::Check && field.kind == ControlKind::Text && field.namedAfter == row->id);
    });
}

} // namespace

ColumnGrid ColumnLayout(const WindowDesign& window, ControlIndex container)
{
    // Reading order: top to bottom, then left to right.
    std::vector<const ControlDesign*> rows;
    for (const ControlDesign& row : window.controls) {
        if (row.container == container && row.kind != ControlKind::Frame)
            rows.push_back(&row);
    }
    std::stable_sort(rows.begin(), rows.end(), [](const ControlDesign* a, const ControlDesign* b) {
        return a->place.top != b->place.top ? a->place.top < b->place.top : a->place.left < b->place.left;
    });

    // Ids serve as indices here, so each must lie between 0 and the number of controls less one.
    std::vector<bool> placed(window.controls.size(), false);
    const auto place = [&placed](Line& line, ControlIndex control) {
        line.push_back(control);
        placed[static_cast<std::size_t>(control)] = true;
    };
    std::vector<Line> lines;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const ControlDesign& row = *rows[i];
        if (placed[static_cast<std::size_t>(row.id)] || goesWithAnother(row, rows, window, container))
            continue;
        if (labelsAField(row, container, window)) {
            // This label and the ones reading their fields right after it, over their fields.
            Line labels;
            Line fields;
            // The run ends at the first row that is no such label, so labels with another control
            // between them get separate pairs of lines. Both lines grow together, which puts each
            // field in its label's column.
            for (std::size_t j = i; j < rows.size() && labelsAField(*rows[j], container, window)
                                    && !placed[static_cast<std::size_t>(rows[j]->id)];
                 ++j) {
                place(labels, rows[j]->id);
                place(fields, rows[j]->buddy);
            }
            lines.push_back(std::move(labels));
            lines.push_back(std::move(fields));
            continue;
        }
        Line line;
        place(line, row.id);
        if (row.kind == ControlKind::Check) {
            if (const ControlIndex field = fieldBeside(rows, row); field != NoControl)
                place(line, field);
        }
        lines.push_back(std::move(line));
    }

    ColumnGrid grid;
    for (const Line& line : lines)
        grid.columns = std::max(grid.columns, static_cast<int>(line.size()));
    for (std::size_t r = 0; r < lines.size(); ++r) {
        const Line& line = lines[r];
        for (std::size_t c = 0; c < line.size(); ++c) {
            const int column = static_cast<int>(c) + 1;
            // In a grid of two columns, a lone control at c = 0 spans 2 - 0 = 2, while the second
            // of a pair at c = 1 spans 2 - 1 = 1.
            const int span = c + 1 == line.size() ? grid.columns - static_cast<int>(c) : 1;
            grid.cells.push_back({line[c], static_cast<int>(r) + 1, column, span});
        }
    }
    return grid;
}

} // namespace velmuran
