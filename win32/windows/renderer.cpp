#include "win32/windows/renderer.hpp"

#include "win32/windows/fonts.hpp"
#include "win32/windows/text.hpp"

#include <algorithm>
#include <stdexcept>
#include <string>

#include <commctrl.h>

namespace velmuran::win32 {
namespace {

int scale(int pixelsAt96, int dpi)
{
    return MulDiv(pixelsAt96, dpi, 96);
}

// Where a group box starts its caption: its frame's inset and a pixel of margin.
constexpr int FrameCaptionLeft = 8;

std::wstring textOf(HWND control)
{
    const int length = GetWindowTextLengthW(control);
    std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
    text.resize(static_cast<std::size_t>(GetWindowTextW(control, text.data(), length + 1)));
    return text;
}

// A group box's caption drawn whole over the one the box drew, on the background and in the
// colour its parent gives statics, as the box asks for them.
void drawFrameCaption(HWND frame, HDC dc, int overrun)
{
    const std::wstring text = textOf(frame);
    const auto font = reinterpret_cast<HFONT>(SendMessageW(frame, WM_GETFONT, 0, 0));
    const int saved = SaveDC(dc);
    SelectObject(dc, font);
    auto background = reinterpret_cast<HBRUSH>(
        SendMessageW(GetParent(frame), WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(dc), reinterpret_cast<LPARAM>(frame)));
    if (!background)
        background = GetSysColorBrush(COLOR_3DFACE);
    UINT format = DT_SINGLELINE;
    if (SendMessageW(frame, WM_QUERYUISTATE, 0, 0) & UISF_HIDEACCEL)
        format |= DT_HIDEPREFIX;
    RECT caption{FrameCaptionLeft, 0, FrameCaptionLeft, 0};
    DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &caption, format | DT_CALCRECT);
    // The box's own caption and its gap in the frame's top edge, widened by the overrun.
    RECT band{caption.left - 1, caption.top, caption.right + overrun + 1, caption.bottom};
    FillRect(dc, &band, background);
    SetBkMode(dc, TRANSPARENT);
    DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &caption, format | DT_NOCLIP);
    RestoreDC(dc, saved);
}

// The room a control leaves for its caption at a resolution; false for controls without one.
bool captionRoom(const RenderedControl& control, const RECT& box, int dpi, CaptionRoom& caption)
{
    constexpr LONG AnyHeight = 1 << 20;
    const SIZE size{box.right - box.left, box.bottom - box.top};
    LONG chrome = 0;
    LONG height = size.cy;
    bool wraps = false;
    switch (control.design->kind) {
    case ControlKind::Label:
        break;
    case ControlKind::Paragraph:
        wraps = true;
        break;
    case ControlKind::Option:
    case ControlKind::Check:
        // The indicator and the gap the button leaves between it and the text.
        chrome = GetSystemMetricsForDpi(SM_CXMENUCHECK, static_cast<UINT>(dpi)) + scale(6, dpi);
        break;
    case ControlKind::Frame:
        // The frame's corner and the gaps around the caption in its top edge.
        chrome = scale(16, dpi);
        height = AnyHeight;
        break;
    case ControlKind::Button:
        chrome = 2 * GetSystemMetricsForDpi(SM_CXEDGE, static_cast<UINT>(dpi)) + scale(8, dpi);
        height = AnyHeight;
        break;
    default:
        return false; // text fields, pictures and lines carry no caption
    }
    std::wstring text = textOf(control.hwnd);
    if (text.empty())
        return false;
    caption = CaptionRoom{std::move(text), control.design->font, {size.cx - chrome, height}, wraps};
    return true;
}

// The name a screen reader gives a text field: its own, or its label's caption.
std::u16string_view fieldName(const WindowDesign& window, const ControlDesign& field)
{
    if (!field.accessibleName.empty())
        return field.accessibleName;
    const auto label = std::find_if(window.controls.begin(), window.controls.end(),
                                    [&](const ControlDesign& row) { return row.buddy == field.name; });
    return label == window.controls.end() ? std::u16string_view{} : label->caption;
}

} // namespace

RenderedWindow::RenderedWindow(HWND top, const WindowDesign& window, int firstId)
    : top_(top), window_(window), placedDpi_(static_cast<int>(GetDpiForWindow(top)))
{
    // Z order is tab order: the tab stops first, in their order, then everything else.
    std::vector<const ControlDesign*> order = TabOrder(window);
    for (const ControlDesign& row : window.controls) {
        if (row.tabIndex < 0)
            order.push_back(&row);
    }
    const ControlDesign* previous = nullptr;
    for (const ControlDesign* row : order) {
        // Options that follow each other in one frame form one group; everything else is a
        // group of its own, so the arrow keys stay among the options.
        const bool continuesGroup = previous && previous->kind == ControlKind::Option
            && row->kind == ControlKind::Option && previous->container == row->container;
        Create(*row, firstId + static_cast<int>(row - window.controls.data()), !continuesGroup);
        previous = row;
    }
}

RenderedWindow::~RenderedWindow()
{
    // The controls go with the top window, maybe after this; the tooltips window is owned, not a
    // child.
    for (const RenderedControl& control : controls_) {
        if (control.design->kind == ControlKind::Frame)
            RemoveWindowSubclass(control.hwnd, FrameProc, 0);
    }
    if (tooltips_)
        DestroyWindow(tooltips_);
}

void RenderedWindow::Create(const ControlDesign& row, int id, bool startsGroup)
{
    const wchar_t* windowClass = WC_STATICW;
    DWORD style = WS_CHILD | WS_VISIBLE | (startsGroup ? WS_GROUP : 0);
    DWORD exStyle = 0;
    const DWORD tabStop = startsGroup ? WS_TABSTOP : 0; // only the first option of a group
    switch (row.kind) {
    case ControlKind::Frame:
        windowClass = WC_BUTTONW;
        style |= BS_GROUPBOX;
        break;
    case ControlKind::Option:
        windowClass = WC_BUTTONW;
        style |= BS_AUTORADIOBUTTON | tabStop;
        break;
    case ControlKind::Check:
        windowClass = WC_BUTTONW;
        style |= BS_AUTOCHECKBOX | WS_TABSTOP;
        break;
    case ControlKind::Button:
        windowClass = WC_BUTTONW;
        style |= (row.isDefault ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON) | WS_TABSTOP;
        break;
    case ControlKind::Text: {
        windowClass = WC_EDITW;
        style |= ES_CENTER | ES_AUTOHSCROLL | WS_TABSTOP;
        exStyle = WS_EX_CLIENTEDGE;
        // Screen readers name a field by the static text just before it in Z order, visible or
        // not; a hidden one carries the name of a field whose label stands elsewhere.
        const std::u16string_view name = fieldName(window_, row);
        if (!name.empty()) {
            CreateWindowExW(0, WC_STATICW, Wide(name).c_str(), WS_CHILD | WS_GROUP | SS_LEFT | SS_NOPREFIX, 0, 0, 0, 0,
                            top_, nullptr, nullptr, nullptr);
        }
        break;
    }
    case ControlKind::Label:
    case ControlKind::Paragraph:
        style |= SS_LEFT; // wraps, drawn from the top of the box
        break;
    case ControlKind::Picture:
        style |= SS_ICON | SS_REALSIZECONTROL;
        break;
    case ControlKind::Line:
        style |= SS_LEFT; // no text: only the background brush shows
        break;
    }
    // Made in place at the window's resolution, so that laying out at that one moves nothing.
    const RECT box = PixelRect(row, placedDpi_);
    const HWND control = CreateWindowExW(exStyle, windowClass, Wide(row.caption).c_str(), style, box.left, box.top,
                                         box.right - box.left, box.bottom - box.top, top_,
                                         reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), nullptr, nullptr);
    if (!control)
        throw std::runtime_error("cannot create control " + std::string(row.name));
    controls_.push_back({&row, control, id});
    if (row.kind == ControlKind::Text && row.maxLength > 0)
        SendMessageW(control, EM_SETLIMITTEXT, static_cast<WPARAM>(row.maxLength), 0);
    if (row.kind == ControlKind::Frame)
        SetWindowSubclass(control, FrameProc, 0, reinterpret_cast<DWORD_PTR>(this));
    if (row.kind == ControlKind::Line)
        lineBrushes_.emplace_back(control, UniqueBrush(CreateSolidBrush(RGB(row.colour.red, row.colour.green, row.colour.blue))));
}

void RenderedWindow::AttachTooltips()
{
    if (tooltips_)
        return;
    for (const RenderedControl& control : controls_) {
        if (control.design->tooltip.empty())
            continue;
        if (!tooltips_) {
            tooltips_ = CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX,
                                        CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, top_, nullptr,
                                        nullptr, nullptr);
            if (!tooltips_)
                return;
        }
        std::wstring copy = Wide(control.design->tooltip); // the tooltip keeps its own copy
        TTTOOLINFOW tool{};
        tool.cbSize = TTTOOLINFOW_V2_SIZE; // understood by every common controls version
        tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
        tool.hwnd = top_;
        tool.uId = reinterpret_cast<UINT_PTR>(control.hwnd);
        tool.lpszText = copy.data();
        SendMessageW(tooltips_, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
    }
}

RECT RenderedWindow::PixelRect(const ControlDesign& row, int dpi) const
{
    int left = row.place.left;
    int top = row.place.top;
    // Group boxes are poor parents, so every control is a child of the top window placed at
    // its frame's offset; each edge is rounded on its own so that what lies inside its frame
    // in twips stays inside in pixels.
    if (!row.container.empty()) {
        const ControlDesign& frame = ControlNamed(window_, row.container);
        left += frame.place.left;
        top += frame.place.top;
    }
    RECT rect{TwipsToPixels(left, dpi), TwipsToPixels(top, dpi), TwipsToPixels(left + row.place.width, dpi),
              TwipsToPixels(top + row.place.height, dpi)};
    if (row.kind == ControlKind::Picture) {
        // The picture sizes itself to the icon drawn for this resolution.
        const int size = GetSystemMetricsForDpi(SM_CXICON, static_cast<UINT>(dpi));
        rect.right = rect.left + size;
        rect.bottom = rect.top + size;
    }
    if (row.kind == ControlKind::Line)
        rect.bottom = std::max(rect.bottom, rect.top + 1);
    return rect;
}

void RenderedWindow::Layout(int dpi)
{
    dpi_ = dpi;
    std::vector<CaptionRoom> captions;
    for (const RenderedControl& control : controls_) {
        const RECT box = PixelRect(*control.design, dpi);
        if (dpi != placedDpi_) {
            SetWindowPos(control.hwnd, nullptr, box.left, box.top, box.right - box.left, box.bottom - box.top,
                         SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOREDRAW);
        }
        if (CaptionRoom caption; captionRoom(control, box, dpi, caption))
            captions.push_back(std::move(caption));
    }
    placedDpi_ = dpi;
    pointSize_ = FittingPointSize(captions, dpi);
    UniqueFont dialog = CreateControlFont(ControlFont::Dialog, pointSize_, dpi);
    UniqueFont emphasis = CreateControlFont(ControlFont::Emphasis, pointSize_, dpi);
    for (const RenderedControl& control : controls_) {
        const HFONT font = control.design->font == ControlFont::Emphasis ? emphasis.get() : dialog.get();
        // Not redrawn one by one: the whole window is, once, below.
        SendMessageW(control.hwnd, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    }
    captionsDrawnWhole_.clear();
    for (const auto& [kind, font] : {std::pair{ControlFont::Dialog, dialog.get()}, std::pair{ControlFont::Emphasis, emphasis.get()}}) {
        std::vector<HWND> frames;
        std::vector<std::wstring> texts;
        for (const RenderedControl& control : controls_) {
            if (control.design->kind == ControlKind::Frame && control.design->font == kind) {
                frames.push_back(control.hwnd);
                texts.push_back(textOf(control.hwnd));
            }
        }
        if (frames.empty())
            continue;
        const std::vector<int> overruns = InkOverruns(font, texts);
        for (std::size_t i = 0; i < frames.size(); ++i) {
            if (overruns[i] > 0)
                captionsDrawnWhole_.push_back({frames[i], overruns[i]});
        }
    }
    // The old fonts are released only once no control uses them.
    dialogFont_ = std::move(dialog);
    emphasisFont_ = std::move(emphasis);

    const auto picture = std::find_if(controls_.begin(), controls_.end(),
                                      [](const RenderedControl& c) { return c.design->kind == ControlKind::Picture; });
    if (picture != controls_.end()) {
        UniqueIcon icon = LoadAppIcon(GetSystemMetricsForDpi(SM_CXICON, static_cast<UINT>(dpi)));
        SendMessageW(picture->hwnd, STM_SETICON, reinterpret_cast<WPARAM>(icon.get()), 0);
        picture_ = std::move(icon);
    }
    RedrawWindow(top_, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN);
}

LRESULT CALLBACK RenderedWindow::FrameProc(HWND frame, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR self)
{
    const int overrun = reinterpret_cast<const RenderedWindow*>(self)->CaptionOverrunOf(frame);
    if (overrun == 0)
        return DefSubclassProc(frame, message, wParam, lParam);
    switch (message) {
    case WM_PAINT: {
        // The box paints itself into our paint DC, then its caption is drawn again on top.
        PAINTSTRUCT paint{};
        const HDC dc = BeginPaint(frame, &paint);
        DefSubclassProc(frame, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(dc), PRF_CLIENT);
        drawFrameCaption(frame, dc, overrun);
        EndPaint(frame, &paint);
        return 0;
    }
    case WM_PRINTCLIENT: {
        const LRESULT result = DefSubclassProc(frame, message, wParam, lParam);
        drawFrameCaption(frame, reinterpret_cast<HDC>(wParam), overrun);
        return result;
    }
    default:
        return DefSubclassProc(frame, message, wParam, lParam);
    }
}

int RenderedWindow::CaptionOverrunOf(HWND frame) const
{
    const auto found = std::find_if(captionsDrawnWhole_.begin(), captionsDrawnWhole_.end(),
                                    [frame](const auto& drawn) { return drawn.first == frame; });
    return found == captionsDrawnWhole_.end() ? 0 : found->second;
}

HWND RenderedWindow::Get(std::string_view name) const
{
    const auto found = std::find_if(controls_.begin(), controls_.end(),
                                    [name](const RenderedControl& c) { return c.design->name == name; });
    if (found == controls_.end())
        throw std::logic_error("window " + std::string(window_.name) + " has no control " + std::string(name));
    return found->hwnd;
}

const RenderedControl* RenderedWindow::Find(HWND control) const
{
    const auto found = std::find_if(controls_.begin(), controls_.end(), [control](const RenderedControl& c) { return c.hwnd == control; });
    return found == controls_.end() ? nullptr : &*found;
}

const RenderedControl* RenderedWindow::FindId(int id) const
{
    const auto found = std::find_if(controls_.begin(), controls_.end(), [id](const RenderedControl& c) { return c.id == id; });
    return found == controls_.end() ? nullptr : &*found;
}

HWND RenderedWindow::FirstTabStop() const
{
    return GetNextDlgTabItem(top_, nullptr, FALSE);
}

HBRUSH RenderedWindow::LineBrush(HWND control) const
{
    const auto found = std::find_if(lineBrushes_.begin(), lineBrushes_.end(), [control](const auto& line) { return line.first == control; });
    return found == lineBrushes_.end() ? nullptr : found->second.get();
}

} // namespace velmuran::win32
