// The floor for start-up: a bare Qt Widgets window with the main window's controls (four frames,
// two option buttons, five check boxes, eight text fields, two labels) at their places and the
// same menu bar, read from the same description, and nothing else: default fonts, no rules, no
// icon, no handlers, no tab order.
#include "core/ui/form1_design.hpp"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QRadioButton>

#include <vector>

namespace {

QString text(std::u16string_view text) { return QStringView(text).toString(); }
int pixels(int twips) { return velmuran::TwipsToPixels(twips, velmuran::DesignDpi); }

QWidget* create(const velmuran::ControlDesign& row, QWidget* parent)
{
    using velmuran::ControlKind;
    switch (row.kind) {
    case ControlKind::Frame:
        return new QGroupBox(text(row.caption), parent);
    case ControlKind::Option:
        return new QRadioButton(text(row.caption), parent);
    case ControlKind::Check:
        return new QCheckBox(text(row.caption), parent);
    case ControlKind::Text:
        return new QLineEdit(text(row.caption), parent);
    default:
        return new QLabel(text(row.caption), parent);
    }
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Floor"));
    auto* client = new QWidget(&window);
    window.setCentralWidget(client);

    const velmuran::WindowDesign& design = velmuran::form1::Window;
    // Rows stand at their own places, containers and menus before what they hold.
    std::vector<QWidget*> controls;
    for (const velmuran::ControlDesign& row : design.controls) {
        QWidget* control = create(
            row, row.container == velmuran::NoControl ? client : controls[static_cast<std::size_t>(row.container)]);
        control->setGeometry(pixels(row.place.left), pixels(row.place.top), pixels(row.place.width),
                             pixels(row.place.height));
        controls.push_back(control);
    }

    std::vector<QMenu*> menus;
    for (const velmuran::MenuDesign& row : design.menus) {
        QMenu* parent = row.parent == velmuran::NoMenu ? nullptr : menus[static_cast<std::size_t>(row.parent)];
        menus.push_back(nullptr);
        switch (row.kind) {
        case velmuran::MenuKind::Menu:
            menus.back() = window.menuBar()->addMenu(text(row.caption));
            break;
        case velmuran::MenuKind::Command:
            if (parent)
                parent->addAction(text(row.caption));
            else
                window.menuBar()->addAction(text(row.caption));
            break;
        case velmuran::MenuKind::Separator:
            parent->addSeparator();
            break;
        }
    }

    window.resize(pixels(design.client.width), pixels(design.client.height) + window.menuBar()->sizeHint().height());
    window.show();
    return QApplication::exec();
}
