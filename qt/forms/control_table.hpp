#pragma once

#include <QAction>
#include <QHash>
#include <QMenuBar>
#include <QRect>
#include <QString>
#include <QWidget>

#include <span>

namespace velmuran {

// Windows are laid out in twips (1/1440 inch): 15 twips make one pixel at 96 dpi, and Qt's
// high-DPI scaling takes it from there.
inline constexpr int TwipsPerPixel = 15;
inline int TwipsToPixels(int twips) { return (twips + TwipsPerPixel / 2) / TwipsPerPixel; }
QRect TwipsToPixels(const QRect& twips);

enum class ControlKind {
    Frame,
    Option,
    Check,
    Text,
    Label,
    Paragraph, // a label whose text wraps within its box
    Button,
    Picture,
    Line, // a filled strip; its colour is the window's business
};

enum class ControlFont {
    Dialog,   // the small dialog font every window uses
    Emphasis, // bold and a little larger, for the one thing that should stand out
};

// One row per control: everything about a control that does not move at run time.
struct ControlSpec {
    const char* name;       // object name; array elements carry their index: "Check1(0)"
    ControlKind kind;
    const char* container;  // name of a frame, or nullptr for the window's client area
    const char* caption;    // caption or start text (UTF-8)
    QRect place;            // in twips, relative to the container
    int tabIndex;           // order among the controls that take the focus; -1 for none
    const char* tooltip = nullptr;
    ControlFont font = ControlFont::Dialog;
    const char* accessibleName = nullptr; // for controls without a caption; others are read by it
    const char* buddy = nullptr; // for a label: the field it names, for screen readers and its access key
};

// The controls of one window, by object name.
class ControlSet {
public:
    template <typename T>
    T* get(const QString& name) const
    {
        auto* widget = qobject_cast<T*>(widgets_.value(name));
        Q_ASSERT_X(widget, "ControlSet::get", qPrintable(name));
        return widget;
    }
    void insert(const QString& name, QWidget* widget) { widgets_.insert(name, widget); }

private:
    QHash<QString, QWidget*> widgets_;
};

// Creates the controls of a table inside `client`, places them, gives them the largest dialog
// font at which every caption fits its box, and chains the tab order.
ControlSet BuildControls(QWidget* client, std::span<const ControlSpec> table);

enum class MenuKind { Menu, Command, Separator };

// One row per menu bar entry or menu item; the name of an item's menu is its parent.
struct MenuSpec {
    const char* name;
    MenuKind kind;
    const char* parent; // nullptr: on the menu bar itself
    const char* caption;
};

// Creates the menus of a table on `bar`; returns every entry's action by object name.
QHash<QString, QAction*> BuildMenus(QMenuBar* bar, std::span<const MenuSpec> table);

// The layout was designed for an 8 pt dialog font, with emphasis at 9.75 pt bold. Here the
// platform's sans family is used; where it runs wider, both shrink together until captions fit.
inline constexpr qreal DesignPointSize = 8;
inline constexpr qreal SmallestPointSize = 6;
QFont DialogFont(qreal pointSize = DesignPointSize);
QFont EmphasisFont(qreal dialogPointSize = DesignPointSize);

} // namespace velmuran
