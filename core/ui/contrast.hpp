#pragma once

#include "core/ui/window_design.hpp"

namespace velmuran {

// What a control's edge needs against what surrounds it to be seen: WCAG 2.1's non-text contrast.
inline constexpr double NonTextContrast = 3.0;

// WCAG 2's relative luminance of an sRGB colour, 0 for black to 1 for white, and the contrast
// ratio of two colours, 1 to 21.
double RelativeLuminance(Colour colour);
double ContrastRatio(Colour a, Colour b);

// The colour to draw a box's or a field's edge in against `background`: the theme's own `edge`
// where it stands out by NonTextContrast; otherwise the nearest colour on the way from it to
// `ink`, the theme's text colour, that does; `ink` itself where none does.
Colour DistinctEdge(Colour edge, Colour background, Colour ink);

} // namespace velmuran
