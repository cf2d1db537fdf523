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

// An etched line: a shadow above a highlight.
struct Etching {
    Colour shadow;
    Colour highlight;

    friend constexpr bool operator==(const Etching&, const Etching&) = default;
};

// The theme's etching as drawn against `window`: as it is where either line stands out by
// NonTextContrast; otherwise the line on the side of `ink` is moved towards it until it does (the
// shadow in a light theme, the highlight in a dark one), so that it stays an etching.
Etching DistinctEtching(Etching theme, Colour window, Colour ink);

} // namespace velmuran
