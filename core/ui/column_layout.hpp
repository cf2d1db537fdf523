#pragma once

#include "core/ui/window_design.hpp"

#include <vector>

// The narrow (column) layout of a window, for a screen where the designed one does not fit: each
// frame's controls in rows of a grid. Which controls share a row comes from the table's own
// pairing, not from their coordinates: a field named after a check box stands beside it (a drink
// beside its amount), and labels read with their fields stand above them, side by side when
// several follow each other. Everything else takes a row of its own, in reading order.
namespace velmuran {

struct ColumnCell {
    ControlIndex control;
    int row;    // from 1
    int column; // from 1
    int span;   // columns taken; the last cell of a row takes the ones left
};

struct ColumnGrid {
    int columns = 1;
    std::vector<ColumnCell> cells;
};

// The grid of one container (a frame, or NoControl for the client area) of a window; frames
// themselves are not in it, since they stack in the client area in their table's (tab) order.
ColumnGrid ColumnLayout(const WindowDesign& window, ControlIndex container);

} // namespace velmuran
