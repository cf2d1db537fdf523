#include "qt/windows/renderer.hpp"

#include "core/ui/design_rules.hpp"
#include "qt/windows/accessible_field.hpp"
#include "qt/windows/app_icon.hpp"
#include "qt/windows/system_colours.hpp"
#include "qt/windows/text.hpp"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>

#include <map>

namespace velmuran::qt {
namespace {

// The picture box takes the size of its picture, the program's icon; Qt scales it from there.
QSize iconSize(int dpi) { return {IconPixels(dpi), IconPixels(dpi)}; }

// Qt draws the access key of buttons, frames and a label that has a buddy, and takes the '&' out;
// a label without one would show it, so it gets the caption as shown.
QString drawnCaption(const ControlDesign& row, std::u16string_view caption)
{
    const bool plain = (row.kind == ControlKind::Label || row.kind == ControlKind::Paragraph) && row.buddy == NoControl;
    return plain ? QtText(ShownCaption(caption)) : QtText(caption);
}

QWidget* create(const ControlDesign& row, QWidget* parent)
{
    const QString caption = drawnCaption(row, row.caption);
    switch (row.kind) {
    case ControlKind::Frame:
        return new QGroupBox(caption, parent);
    case ControlKind::Option:
        return new QRadioButton(caption, parent);
    case ControlKind::Check:
        return new QCheckBox(caption, parent);
    case ControlKind::Text: {
        // No length limit of Qt's own: it would cut pasted text before the core could refuse it
        // whole. The window's logic keeps each field to its length.
        auto* edit = new QLineEdit(caption, parent);
        edit->setAlignment(Qt::AlignCenter);
        return edit;
    }
    case ControlKind::Label:
    case ControlKind::Paragraph: {
        // Labels write from the top of their box, however tall it is.
        auto* label = new QLabel(caption, parent);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        label->setWordWrap(row.kind == ControlKind::Paragraph);
        return label;
    }
    case ControlKind::Button:
        return new QPushButton(caption, parent);
    case ControlKind::Picture: {
        auto* picture = new QLabel(parent);
        picture->setPixmap(AppIcon().pixmap(iconSize(DesktopTextDpi())));
        return picture;
    }
    case ControlKind::Line:
        return new SystemColourLine(row.colour, parent);
    }
    return nullptr; // not reached: every kind is drawn above
}

void setAccessibleName(const WindowDesign& window, ControlIndex control, std::u16string_view caption, QWidget* widget)
{
    const std::u16string name = AccessibleName(window, control, caption);
    if (!name.empty())
        widget->setAccessibleName(QtText(name));
}

} // namespace

QRect PixelRect(const TwipsRect& twips, int dpi)
{
    return {TwipsToPixels(twips.left, dpi), TwipsToPixels(twips.top, dpi), TwipsToPixels(twips.width, dpi),
            TwipsToPixels(twips.height, dpi)};
}

QSize ClientSize(const WindowDesign& window, int dpi)
{
    return PixelRect({0, 0, window.client.width, window.client.height}, dpi).size();
}

Qt::WindowFlags FrameFlags(WindowFrame frame)
{
    const Qt::WindowFlags common =
        Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    switch (frame) {
    case WindowFrame::Sizable:
        // The controls keep their places, so there is nothing to gain from maximizing.
        return Qt::Window | common | Qt::WindowMinimizeButtonHint;
    case WindowFrame::Dialog:
        return Qt::Dialog | common;
    }
    return Qt::Window;
}

void RenderFrame(const WindowDesign& window, QWidget* top)
{
    top->setObjectName(QtName(window.name));
    top->setWindowTitle(QtText(window.caption));
    top->setWindowIcon(AppIcon());
    // A dialog frame also keeps the window out of the task bar.
    top->setWindowFlags(FrameFlags(window.frame));
}

WindowControls RenderControls(const WindowDesign& window, QWidget* client)
{
    // Installing a factory twice keeps one; it serves every field and option made from here on.
    QAccessible::installFactory(AccessibleControlFactory);
    WindowControls controls;
    std::map<int, QButtonGroup*> groups;
    for (const ControlDesign& row : window.controls) {
        // A sound table lists every frame before the controls inside it.
        QWidget* parent = row.container == NoControl ? client : controls.At(row.container);
        QWidget* control = create(row, parent);
        control->setObjectName(QtName(row.name));
        control->setGeometry(PixelRect(row.place));
        if (row.kind == ControlKind::Picture)
            control->resize(iconSize(DesktopTextDpi()));
        if (!row.tooltip.empty())
            control->setToolTip(QtText(row.tooltip));
        setAccessibleName(window, row.id, row.caption, control);
        // Which options exclude each other is the core's grouping: a button group decides for its
        // options, whatever else shares their parent.
        if (const int group = OptionGroup(window, row.id); group >= 0) {
            QButtonGroup*& buttons = groups[group];
            if (!buttons)
                buttons = new QButtonGroup(client);
            buttons->addButton(static_cast<QRadioButton*>(control));
        }
        controls.Add(control);
    }
    // Only now does every field exist that a label can name.
    for (const ControlDesign& row : window.controls) {
        if (row.buddy != NoControl)
            static_cast<QLabel*>(controls.At(row.id))->setBuddy(controls.At(row.buddy));
    }
    if (const ControlIndex button = DefaultButton(window); button != NoControl)
        static_cast<QPushButton*>(controls.At(button))->setDefault(true);

    const auto order = FocusOrder(window);
    for (std::size_t i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(controls.At(order[i - 1]->id), controls.At(order[i]->id));
    return controls;
}

void RenderMenus(const WindowDesign& window, QMenuBar* bar, WindowControls& controls)
{
    // A global menu bar (macOS, some Linux desktops) shows only entries with a menu of their own
    // and would drop "Berechnen", which stands on the bar as a command.
    bar->setNativeMenuBar(false);
    for (const MenuDesign& row : window.menus) {
        const QString caption = QtText(row.caption);
        // A sound table lists every menu before its entries.
        QMenu* parent = row.parent == NoMenu ? nullptr : controls.EntryAt(row.parent)->menu();
        QAction* action = nullptr;
        switch (row.kind) {
        case MenuKind::Menu: {
            QMenu* menu = parent ? parent->addMenu(caption) : bar->addMenu(caption);
            menu->setObjectName(QtName(row.name));
            action = menu->menuAction();
            break;
        }
        case MenuKind::Command:
            action = parent ? parent->addAction(caption) : bar->addAction(caption);
            break;
        case MenuKind::Separator:
            action = parent ? parent->addSeparator() : bar->addSeparator();
            break;
        }
        action->setObjectName(QtName(row.name));
        controls.Add(action);
    }
}

void SetCaption(const WindowDesign& window, const WindowControls& controls, ControlIndex control,
                std::u16string_view caption)
{
    const ControlDesign& row = Row(window, control);
    QWidget* widget = controls.At(control);
    const QString drawn = drawnCaption(row, caption);
    switch (row.kind) {
    case ControlKind::Frame:
        static_cast<QGroupBox*>(widget)->setTitle(drawn);
        break;
    case ControlKind::Option:
    case ControlKind::Check:
    case ControlKind::Button:
        static_cast<QAbstractButton*>(widget)->setText(drawn);
        break;
    case ControlKind::Text:
        static_cast<QLineEdit*>(widget)->setText(drawn);
        break;
    case ControlKind::Label:
    case ControlKind::Paragraph:
        static_cast<QLabel*>(widget)->setText(drawn);
        break;
    case ControlKind::Picture:
    case ControlKind::Line:
        return; // nothing to write on
    }
    setAccessibleName(window, control, caption, widget);
}

void ForwardClicks(const WindowDesign& window, const WindowControls& controls, QObject* context,
                   const std::function<void(ControlIndex control)>& click,
                   const std::function<void(MenuIndex entry)>& pick)
{
    for (const ControlDesign& row : window.controls) {
        const ControlIndex control = row.id;
        if (row.kind == ControlKind::Option) {
            // Chosen by click, by the arrow keys within the group, or by taking the focus.
            QObject::connect(static_cast<QRadioButton*>(controls.At(control)), &QRadioButton::toggled, context,
                             [click, control](bool on) {
                                 if (on)
                                     click(control);
                             });
        } else if (row.kind == ControlKind::Check || row.kind == ControlKind::Button) {
            QObject::connect(static_cast<QAbstractButton*>(controls.At(control)), &QAbstractButton::clicked, context,
                             [click, control] { click(control); });
        }
    }
    if (!pick)
        return;
    for (const MenuDesign& row : window.menus) {
        const MenuIndex entry = row.id;
        if (row.kind == MenuKind::Command)
            QObject::connect(controls.EntryAt(entry), &QAction::triggered, context, [pick, entry] { pick(entry); });
    }
}

void SetStartFocus(const WindowDesign& window, const WindowControls& controls)
{
    const StartFocus start = FocusOnShow(window);
    if (start.control == NoControl)
        return;
    QWidget* control = controls.At(start.control);
    control->setFocus(Qt::OtherFocusReason);
    if (start.choose)
        static_cast<QAbstractButton*>(control)->setChecked(true);
}

} // namespace velmuran::qt
