/*
 * These tests hold the real windows against their design tables at several resolutions. A window
 * is built, told its DPI directly, and then measured: client size, each control inside the client
 * area and its frame, captions that fit, and font heights within bounds. Expected sizes come from
 * the design rows, so a changed row is checked without touching the tests. Further tests cover the
 * shared fallback icon and a DPI change arriving as a window message.
 */
#include "core/ui/form1_design.hpp"
#include "core/ui/frm_about_design.hpp"
#include "tests/win32/window_test_support.hpp"
#include "win32/text.hpp"
#include "win32/windows/app_icon.hpp"
#include "win32/windows/form1_window.hpp"
#include "win32/windows/frm_about_dialog.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace velmuran::win32 {
namespace {

// A control with its row, to check it against the description.
struct RenderedControl {
    // Points into the design's own table, so it is valid only as long as that table is.
    const ControlDesign* design;
    HWND hwnd;
};

std::vector<RenderedControl> renderedControls(const WindowControls& controls)
{
    const auto& rows = controls.Design().controls;
    std::vector<RenderedControl> all(rows.size());
    // The row is taken by reference because its address is kept; a copy would be gone when the
    // lambda returns.
    std::transform(rows.begin(), rows.end(), all.begin(), [&controls](const ControlDesign& row) {
        return RenderedControl{&row, controls.Handle(row.id)};
    });
    return all;
}

RECT clientRectOf(HWND control, HWND top)
{
    RECT rect{};
    GetWindowRect(control, &rect);
    // A RECT is laid out as two points, so a count of 2 converts both corners, from the screen
    // (nullptr) to the client area of the top window.
    MapWindowPoints(nullptr, top, reinterpret_cast<POINT*>(&rect), 2);
    return rect;
}

// Shared edges count as inside, so a control may fill its frame exactly.
bool inside(const RECT& inner, const RECT& outer)
{
    return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right
           && inner.bottom <= outer.bottom;
}

// The caption as the control draws it, in its font: whole when it fits the room the control
// leaves for text.
::testing::AssertionResult captionIsWhole(const RenderedControl& control, int dpi)
{
    const std::u16string caption = WindowText(control.hwnd);
    if (caption.empty())
        return ::testing::AssertionSuccess();
    RECT box{};
    GetClientRect(control.hwnd, &box);
    // Scales a length given for 96 DPI: 4 px become 6 at 144 and 8 at 192.
    const auto px = [dpi](int at96) { return MulDiv(at96, dpi, 96); };
    // Starts as the full client width; each kind then takes off what its text cannot use. A button
    // 150 px wide at 144 DPI leaves 150 - 12 = 138.
    LONG room = box.right;
    bool wraps = false;
    bool heightCounts = true;
    switch (control.design->kind) {
    case ControlKind::Label:
        break;
    case ControlKind::Paragraph:
        wraps = true;
        break;
    case ControlKind::Option:
    case ControlKind::Check:
        // The box or circle takes its own width at this DPI, and the gap beside it another 4
        // scaled pixels.
        room -= GetSystemMetricsForDpi(SM_CXMENUCHECK, static_cast<UINT>(dpi)) + px(4);
        break;
    case ControlKind::Frame:
        room -= px(14);
        // The height of a frame is that of the whole group, so it says nothing about its caption.
        heightCounts = false;
        break;
    case ControlKind::Button:
        room -= px(8);
        heightCounts = false;
        break;
    // Kinds not listed pass unmeasured.
    default:
        return ::testing::AssertionSuccess();
    }
    const HDC dc = GetDC(control.hwnd);
    // A fresh DC holds the system font. Without the control's own font selected, the measured size
    // would be that of different text.
    const HGDIOBJ old = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(control.hwnd, WM_GETFONT, 0, 0)));
    RECT drawn{0, 0, room, 0};
    const std::wstring text = Wide(caption);
    // DT_CALCRECT draws nothing and only sets the rectangle to the size needed. A single line
    // widens it past the room if it must; wrapped text grows downwards instead, which is why only
    // the height decides for a paragraph.
    DrawTextW(dc, text.c_str(), -1, &drawn, DT_CALCRECT | (wraps ? DT_WORDBREAK : DT_SINGLELINE));
    // The old font goes back before the DC is released, so that the control's font is not left
    // selected in it.
    SelectObject(dc, old);
    ReleaseDC(control.hwnd, dc);
    if ((wraps || drawn.right <= room) && (!heightCounts || drawn.bottom <= box.bottom))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << control.design->name << " needs " << drawn.right << " x " << drawn.bottom
                                         << " px, its room is " << room << " x " << box.bottom << " px";
}

// A group box clips its caption to the width it measures; what it draws must be as wide as the
// same text drawn unclipped in its font.
::testing::AssertionResult frameCaptionIsDrawnWhole(const RenderedControl& control)
{
    const auto font = reinterpret_cast<HFONT>(SendMessageW(control.hwnd, WM_GETFONT, 0, 0));
    const HDC dc = GetDC(control.hwnd);
    const HGDIOBJ old = SelectObject(dc, font);
    TEXTMETRICW metrics{};
    // The height of one text line limits the search for ink to the strip that holds the caption.
    GetTextMetricsW(dc, &metrics);
    SelectObject(dc, old);
    ReleaseDC(control.hwnd, dc);
    const std::u16string caption = WindowText(control.hwnd);
    const auto [drawnLeft, drawnRight] = testing::InkColumns(control.hwnd, metrics.tmHeight);
    const auto [wholeLeft, wholeRight] = testing::TextInkColumns(font, Wide(caption));
    // Widths are compared, not positions, since the two texts start at different places: columns 9
    // to 96 match 0 to 87. The first condition rejects a caption without ink, where 0 >= 0 would
    // pass.
    if (wholeRight > wholeLeft && drawnRight - drawnLeft >= wholeRight - wholeLeft)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << control.design->name << " draws its caption " << drawnRight - drawnLeft
                                         << " px wide, whole it is " << wholeRight - wholeLeft << " px";
}

// lfHeight is negative when it gives the character height, so only its size is compared.
int fontHeight(HWND control)
{
    LOGFONTW font{};
    GetObjectW(reinterpret_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0)), sizeof font, &font);
    return std::abs(font.lfHeight);
}

// Every control inside the client area and its frame, every caption whole (measured, and for
// frames as drawn), and fonts that grow
// with the resolution but never past the design's size.
void expectLaidOut(HWND top, const WindowDesign& design, const WindowControls& controls, int dpi)
{
    // A client rectangle starts at 0, 0, so right and bottom are its width and height.
    RECT client{};
    GetClientRect(top, &client);
    EXPECT_EQ(client.right, TwipsToPixels(design.client.width, dpi)) << design.name << " at " << dpi;
    EXPECT_EQ(client.bottom, TwipsToPixels(design.client.height, dpi)) << design.name << " at " << dpi;
    for (const RenderedControl& control : renderedControls(controls)) {
        const RECT place = clientRectOf(control.hwnd, top);
        EXPECT_TRUE(inside(place, client)) << control.design->name << " at " << dpi;
        // A control in a frame is checked against both, in the same coordinates of the top window.
        if (control.design->container != NoControl) {
            const RECT frame = clientRectOf(controls.Handle(control.design->container), top);
            EXPECT_TRUE(inside(place, frame)) << control.design->name << " at " << dpi;
        }
        EXPECT_TRUE(captionIsWhole(control, dpi)) << "at " << dpi;
        if (control.design->kind == ControlKind::Frame) {
            EXPECT_TRUE(frameCaptionIsDrawnWhole(control)) << "at " << dpi;
        }
        if (control.design->kind != ControlKind::Picture && control.design->kind != ControlKind::Line) {
            // A point is 1/72 inch, so a 9 point font at 96 DPI may be at most 12 px high and,
            // with the 0.75, no less than 9.
            const int height = fontHeight(control.hwnd);
            const double points = control.design->font == ControlFont::Emphasis ? EmphasisPointSize : DialogPointSize;
            EXPECT_LE(height, std::lround(points * dpi / 72)) << control.design->name << " at " << dpi;
            EXPECT_GE(height, std::lround(points * 0.75 * dpi / 72)) << control.design->name << " at " << dpi;
        }
    }
}

// The parameter is the DPI. The instantiation below runs each of these tests at 96, 144 and 192,
// that is 100, 150 and 200 percent.
class Resolutions : public ::testing::TestWithParam<int> {};

TEST_P(Resolutions, MainWindowFitsItsControlsAndCaptions)
{
    testing::Recorder recorder;
    Form1Window window(recorder.Services());
    // Setting the DPI directly tests each resolution whatever the screen really has.
    window.ApplyDpi(GetParam());
    expectLaidOut(window.Handle(), form1::Window, window.Controls(), GetParam());
    // The drink rows stand on one line with their amount fields.
    EXPECT_EQ(window.Controls().Dpi(), GetParam());
    RECT check{};
    RECT amount{};
    GetWindowRect(window.Control(form1::Control::Check1_3), &check);
    GetWindowRect(window.Control(form1::Control::Text2_3), &amount);
    EXPECT_EQ(check.top, amount.top);
}

TEST_P(Resolutions, InfoDialogFitsItsControlsAndCaptions)
{
    testing::Recorder recorder;
    FrmAboutDialog dialog(nullptr, recorder.Services());
    dialog.ApplyDpi(GetParam());
    expectLaidOut(dialog.Handle(), frm_about::Window, dialog.Controls(), GetParam());
    RECT icon{};
    GetClientRect(dialog.Control(frm_about::Control::picIcon), &icon);
    EXPECT_EQ(icon.right, GetSystemMetricsForDpi(SM_CXICON, static_cast<UINT>(GetParam())));
    EXPECT_NE(SendMessageW(dialog.Control(frm_about::Control::picIcon), STM_GETICON, 0, 0), 0) << "no icon shown";
}

// The test program has no icon of its own, so it gets the system's: the one shared icon (Windows
// loads the system's icons only as such), the system's to keep, never destroyed by a window that
// shows it.
TEST(AppIcon, AProgramWithoutItsOwnGetsTheSystemsSharedIcon)
{
    for (const int size : {16, 32, 48}) {
        AppIcon icon = LoadAppIcon(size);
        ASSERT_NE(icon.get(), nullptr) << size << " px";
        EXPECT_EQ(LoadAppIcon(size).get(), icon.get()) << size << " px: not the shared one";
        // The bare handle is kept because reset() empties the holder. GetIconInfo fails on a
        // destroyed icon, so its success shows that the icon outlived the holder.
        const HICON shared = icon.get();
        icon.reset();
        ICONINFO info{};
        EXPECT_TRUE(GetIconInfo(shared, &info)) << size << " px: gone with its holder";
        // GetIconInfo hands out new copies of the bitmaps, and the caller must delete them.
        DeleteObject(info.hbmColor);
        DeleteObject(info.hbmMask);
    }
}

INSTANTIATE_TEST_SUITE_P(Dpi, Resolutions, ::testing::Values(96, 144, 192));

TEST(DpiChange, FollowsTheSuggestedRectangleAndLaysOutAnew)
{
    testing::Recorder recorder;
    Form1Window window(recorder.Services());
    const int before = fontHeight(window.Control(form1::Control::Text1));
    // Written as left and top plus width and height: a window of 1300 x 600 at 40, 30.
    RECT suggested{40, 30, 40 + 1300, 30 + 600};
    // Both words of the WPARAM carry the new DPI, one for each axis, as Windows sends it.
    SendMessageW(window.Handle(), WM_DPICHANGED, MAKEWPARAM(192, 192), reinterpret_cast<LPARAM>(&suggested));
    RECT frame{};
    GetWindowRect(window.Handle(), &frame);
    EXPECT_EQ(frame.left, 40);
    EXPECT_EQ(frame.top, 30);
    EXPECT_GT(fontHeight(window.Control(form1::Control::Text1)), before);
    expectLaidOut(window.Handle(), form1::Window, window.Controls(), 192);
}

} // namespace
} // namespace velmuran::win32
