#include "qt/windows/renderer.hpp"

#include "qt/windows/app_icon.hpp"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>

namespace velmuran::qt {
namespace {

constexpr int DesignDpi = 96;

QWidget* create(const ControlDesign& row, QWidget* parent)
{
    const QString caption = QtText(row.caption);
    switch (row.kind) {
    case ControlKind::Frame:
        return new QGroupBox(caption, parent);
    case ControlKind::Option:
        return new QRadioButton(caption, parent);
    case ControlKind::Check:
        return new QCheckBox(caption, parent);
    case ControlKind::Text: {
        auto* edit = new QLineEdit(caption, parent);
        edit->setAlignment(Qt::AlignCenter);
        if (row.maxLength > 0)
            edit->setMaxLength(row.maxLength);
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
    case ControlKind::Button: {
        auto* button = new QPushButton(caption, parent);
        button->setDefault(row.isDefault);
        return button;
    }
    case ControlKind::Picture:
        return new QLabel(parent);
    case ControlKind::Line: {
        auto* line = new QWidget(parent);
        line->setAutoFillBackground(true);
        QPalette palette = line->palette();
        palette.setColor(QPalette::Window, QColor(row.colour.red, row.colour.green, row.colour.blue));
        line->setPalette(palette);
        return line;
    }
    }
    qFatal("control %s is of a kind this renderer does not know", qPrintable(QtName(row.name)));
}

void chainTabOrder(const WindowDesign& window, const WindowControls& controls)
{
    QWidget* previous = nullptr;
    for (const ControlDesign* row : TabOrder(window)) {
        QWidget* control = controls.Get(row->name);
        if (control->focusPolicy() == Qt::NoFocus)
            continue;
        if (previous)
            QWidget::setTabOrder(previous, control);
        previous = control;
    }
}

} // namespace

QRect PixelRect(const TwipsRect& twips)
{
    return {TwipsToPixels(twips.left, DesignDpi), TwipsToPixels(twips.top, DesignDpi),
            TwipsToPixels(twips.width, DesignDpi), TwipsToPixels(twips.height, DesignDpi)};
}

QSize ClientSize(const WindowDesign& window)
{
    return PixelRect({0, 0, window.client.width, window.client.height}).size();
}

Qt::WindowFlags FrameFlags(WindowFrame frame)
{
    const Qt::WindowFlags common = Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
        | Qt::WindowCloseButtonHint;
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

WindowControls RenderControls(const WindowDesign& window, QWidget* client, const QString& fontFamily)
{
    WindowControls controls(window.name);
    for (const ControlDesign& row : window.controls) {
        QWidget* parent = row.container.empty() ? client : controls.Get<QGroupBox>(row.container);
        QWidget* control = create(row, parent);
        control->setObjectName(QtName(row.name));
        control->setGeometry(PixelRect(row.place));
        if (row.kind == ControlKind::Picture) {
            // The picture box takes the size of its picture, the program's icon.
            constexpr QSize IconSize(32, 32);
            static_cast<QLabel*>(control)->setPixmap(AppIcon().pixmap(IconSize));
            control->resize(IconSize);
        }
        if (!row.tooltip.empty())
            control->setToolTip(QtText(row.tooltip));
        // Without a name of its own a control is read by its caption, without the '&', as it
        // stands at the time: a caption replaced at load time is read in its new wording.
        if (!row.accessibleName.empty())
            control->setAccessibleName(QtText(row.accessibleName));
        controls.Add(control);
    }
    // Only now does every field exist that a label can name.
    for (const ControlDesign& row : window.controls) {
        if (!row.buddy.empty())
            controls.Get<QLabel>(row.name)->setBuddy(controls.Get(row.buddy));
    }
    ApplyFonts(window, controls, fontFamily);
    chainTabOrder(window, controls);
    return controls;
}

void RenderMenus(const WindowDesign& window, QMenuBar* bar, WindowControls& controls)
{
    // A global menu bar (macOS, some Linux desktops) shows only entries with a menu of their own
    // and would drop "Berechnen", which stands on the bar as a command.
    bar->setNativeMenuBar(false);
    QHash<QString, QMenu*> menus;
    for (const MenuDesign& row : window.menus) {
        const QString name = QtName(row.name);
        const QString caption = QtText(row.caption);
        QMenu* parent = nullptr;
        if (!row.parent.empty()) {
            parent = menus.value(QtName(row.parent));
            if (!parent)
                qFatal("menu entry %s is under %s, which is no menu before it", qPrintable(name), qPrintable(QtName(row.parent)));
        }
        QAction* action = nullptr;
        switch (row.kind) {
        case MenuKind::Menu: {
            QMenu* menu = parent ? parent->addMenu(caption) : bar->addMenu(caption);
            menu->setObjectName(name);
            menus.insert(name, menu);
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
        action->setObjectName(name);
        controls.Add(action);
    }
}

void SetCaption(QWidget* control, const QString& caption)
{
    if (auto* label = qobject_cast<QLabel*>(control))
        label->setText(caption);
    else if (auto* button = qobject_cast<QAbstractButton*>(control))
        button->setText(caption);
    else if (auto* frame = qobject_cast<QGroupBox*>(control))
        frame->setTitle(caption);
    else if (auto* edit = qobject_cast<QLineEdit*>(control))
        edit->setText(caption);
    else
        qFatal("control %s has no caption", qPrintable(control->objectName()));
}

void ForwardClicks(const WindowDesign& window, const WindowControls& controls, QObject* context,
                   const std::function<void(std::string_view control)>& click)
{
    for (const ControlDesign& row : window.controls) {
        const std::string_view name = row.name; // the description outlives every window
        if (row.kind == ControlKind::Option) {
            // Chosen by click, by the arrow keys within the group, or by taking the focus.
            QObject::connect(controls.Get<QRadioButton>(name), &QRadioButton::toggled, context, [click, name](bool on) {
                if (on)
                    click(name);
            });
        } else if (row.kind == ControlKind::Check || row.kind == ControlKind::Button) {
            QObject::connect(controls.Get<QAbstractButton>(name), &QAbstractButton::clicked, context,
                             [click, name] { click(name); });
        }
    }
    for (const MenuDesign& row : window.menus) {
        const std::string_view name = row.name;
        if (row.kind == MenuKind::Command)
            QObject::connect(controls.Entry(name), &QAction::triggered, context, [click, name] { click(name); });
    }
}

void FocusFirstControl(const WindowDesign& window, const WindowControls& controls)
{
    for (const ControlDesign* row : TabOrder(window)) {
        QWidget* control = controls.Get(row->name);
        if (control->focusPolicy() == Qt::NoFocus)
            continue;
        control->setFocus(Qt::OtherFocusReason);
        if (auto* option = qobject_cast<QRadioButton*>(control))
            option->setChecked(true);
        return;
    }
}

} // namespace velmuran::qt
