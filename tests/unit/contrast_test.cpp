#include "core/ui/contrast.hpp"

#include <gtest/gtest.h>

namespace velmuran {
namespace {

constexpr Colour Black{0, 0, 0};
constexpr Colour White{255, 255, 255};

TEST(Contrast, RatiosFollowWcag)
{
    EXPECT_DOUBLE_EQ(ContrastRatio(Black, White), 21.0);
    EXPECT_DOUBLE_EQ(ContrastRatio(White, Black), 21.0);
    EXPECT_DOUBLE_EQ(ContrastRatio(Colour{118, 118, 118}, Colour{118, 118, 118}), 1.0);
    // WCAG's own example pair: #767676 on white is the lightest grey that passes 4.5:1.
    EXPECT_NEAR(ContrastRatio(Colour{118, 118, 118}, White), 4.54, 0.01);
    EXPECT_NEAR(RelativeLuminance(Colour{255, 0, 0}), 0.2126, 1e-12);
}

TEST(Contrast, AnEdgeIsMovedTowardsTheInkOnlyAsFarAsItMustBe)
{
    struct Case {
        const char* name;
        Colour edge;
        Colour background;
        Colour ink;
    };
    const Case cases[] = {
        {"a dark theme's box edge, darker than its window", {36, 36, 36}, {49, 49, 49}, {238, 238, 238}},
        {"a light theme's faint edge", {171, 171, 171}, {239, 239, 239}, Black},
        {"an edge that stands out already", {100, 100, 100}, {239, 239, 239}, Black},
        {"a coloured theme", {40, 60, 90}, {30, 40, 60}, {255, 240, 200}},
    };
    for (const Case& c : cases) {
        const Colour edge = DistinctEdge(c.edge, c.background, c.ink);
        EXPECT_GE(ContrastRatio(edge, c.background), NonTextContrast) << c.name;
        if (ContrastRatio(c.edge, c.background) >= NonTextContrast) {
            EXPECT_EQ(edge, c.edge) << c.name;
            continue;
        }
        // One level less of the ink would not do: the edge is the nearest that passes.
        const auto back = [](std::uint8_t channel, std::uint8_t from, std::uint8_t to) {
            return static_cast<std::uint8_t>(channel == from ? channel : to > from ? channel - 1 : channel + 1);
        };
        const Colour nearer{back(edge.red, c.edge.red, c.ink.red), back(edge.green, c.edge.green, c.ink.green),
                            back(edge.blue, c.edge.blue, c.ink.blue)};
        EXPECT_LT(ContrastRatio(nearer, c.background), NonTextContrast) << c.name;
    }
}

TEST(Contrast, AnEtchingStandsOutByTheLineOnTheInksSide)
{
    constexpr Colour LightWindow{240, 240, 240};
    constexpr Colour DarkWindow{49, 49, 49};
    // The standard theme's grey above white stands out already: left as it is.
    const Etching standard{{128, 128, 128}, White};
    EXPECT_EQ(DistinctEtching(standard, LightWindow, Black), standard);

    // A faint light theme: the shadow is darkened, the highlight kept.
    const Etching faint{{200, 200, 200}, White};
    const Etching light = DistinctEtching(faint, LightWindow, Black);
    EXPECT_GE(ContrastRatio(light.shadow, LightWindow), NonTextContrast);
    EXPECT_EQ(light.highlight, faint.highlight);

    // A dark theme: the highlight is lightened, the shadow kept, and it stays an etching.
    const Etching dim{{26, 26, 26}, {80, 80, 80}};
    const Etching dark = DistinctEtching(dim, DarkWindow, Colour{238, 238, 238});
    EXPECT_GE(ContrastRatio(dark.highlight, DarkWindow), NonTextContrast);
    EXPECT_EQ(dark.shadow, dim.shadow);
    EXPECT_LT(RelativeLuminance(dark.shadow), RelativeLuminance(DarkWindow));
    EXPECT_GT(RelativeLuminance(dark.highlight), RelativeLuminance(DarkWindow));
}

TEST(Contrast, InkThatCannotStandOutIsTakenAsItIs)
{
    EXPECT_EQ(DistinctEdge(Colour{120, 120, 120}, Colour{128, 128, 128}, Colour{130, 130, 130}),
              (Colour{130, 130, 130}));
}

} // namespace
} // namespace velmuran
