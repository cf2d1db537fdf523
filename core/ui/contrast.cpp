/*
 * Measures how far two colours stand apart and shifts the lines of an edge or etching until they
 * can be seen. DistinctEtching tests both lines first, then hands one to DistinctEdge, which
 * measures each mix with ContrastRatio.
 */
#include "core/ui/contrast.hpp"

#include <algorithm>
#include <cmath>

namespace velmuran {
namespace {

double linear(std::uint8_t channel)
{
    const double c = channel / 255.0;
    // Undoes the sRGB curve: level 10 (0.039) still takes the straight part, level 11 (0.043) the
    // power.
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

std::uint8_t between(std::uint8_t from, std::uint8_t to, int step, int steps)
{
    // Step 0 gives exactly from, the last step exactly to; 128 towards 0 at step 51 of 255 is
    // 102.4, so 102.
    return static_cast<std::uint8_t>(std::lround(from + (to - from) * static_cast<double>(step) / steps));
}

} // namespace

double RelativeLuminance(Colour colour)
{
    return 0.2126 * linear(colour.red) + 0.7152 * linear(colour.green) + 0.0722 * linear(colour.blue);
}

double ContrastRatio(Colour a, Colour b)
{
    const double la = RelativeLuminance(a);
    const double lb = RelativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

Colour DistinctEdge(Colour edge, Colour background, Colour ink)
{
    // The mix moves in steps of at most one level a channel, so the first that reaches the
    // contrast is also the nearest to the theme's own edge.
    constexpr int Steps = 255;
    for (int step = 0; step <= Steps; ++step) {
        const Colour mixed{between(edge.red, ink.red, step, Steps), between(edge.green, ink.green, step, Steps),
                           between(edge.blue, ink.blue, step, Steps)};
        if (ContrastRatio(mixed, background) >= NonTextContrast)
            return mixed;
    }
    return ink;
}

Etching DistinctEtching(Etching theme, Colour window, Colour ink)
{
    if (ContrastRatio(theme.shadow, window) >= NonTextContrast
        || ContrastRatio(theme.highlight, window) >= NonTextContrast)
        return theme;
    // Only one line moves; an ink exactly as bright as the window takes the highlight branch.
    if (RelativeLuminance(ink) < RelativeLuminance(window))
        theme.shadow = DistinctEdge(theme.shadow, window, ink);
    else
        theme.highlight = DistinctEdge(theme.highlight, window, ink);
    return theme;
}

} // namespace velmuran
