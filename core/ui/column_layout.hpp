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

// Where a frame of the client area stands when there is room for several columns of frames.
struct StackedFrame {
    ControlIndex frame;
    int column; // from 1
};

// The client area's frames in `columns` columns (1 or more), in table order column by column:
// each column a run of them, the runs as even as the frames' rows (their grids' and their
// captions') allow, so that no column stands much taller than the others.
std::vector<StackedFrame> StackFrames(const WindowDesign& window, int columns);

// The text fields as the column layout shows them in `columns` columns of frames: as read, column
// by column, frame by frame, row by row, left to right. The order a touch keypad's "next" follows.
std::vector<ControlIndex> FieldsOnScreen(const WindowDesign& window, int columns);

} // namespace velmuran
