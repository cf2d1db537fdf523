// The entry cases the core's unit tests run, here through the real main window: the field is
// entered by Tab from the control before it, typed or pasted into in each way the window takes
// (below), and left by Tab, and must hold the table's text, as the core's model does.
#include "core/ui/form1_design.hpp"
#include "qt/windows/form1_window.hpp"
#include "qt/windows/text.hpp"
#include "tests/qt/window_test_support.hpp"
#include "tests/support/entry_cases.hpp"

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QTest>

#include <algorithm>
#include <array>
#include <memory>

using namespace velmuran;
using namespace velmuran::qt;
using velmuran::testing::EntryAction;
using velmuran::testing::EntryCase;
using velmuran::testing::EntryCases;
using velmuran::testing::EntryStart;

namespace {

QWidget* widgetOf(const QWidget* window, const ControlDesign& row) { return findControl(window, QtName(row.name)); }

// The control Tab leaves for `control`: the one before it in the window's focus order.
const ControlDesign& before(form1::Control control)
{
    const auto order = FocusOrder(form1::Window);
    const auto found = std::find(order.begin(), order.end(), &form1::RowOf(control));
    return **(found == order.begin() ? order.end() - 1 : found - 1);
}

// The ways a row's action reaches the window. Each row runs through every way of its action.
enum class Way {
    KeyWithItsCode, // as a keyboard with that key delivers the character
    KeyUnknown,     // by its text alone, as an input method or a key Qt has no code for sends it
    CtrlV,
    ContextMenu, // the paste entry of the field's own context menu
};

struct WayOf {
    Way way;
    EntryAction action;
    const char* name;
};

constexpr std::array Ways{
    WayOf{Way::KeyWithItsCode, EntryAction::Type, "key code"},
    WayOf{Way::KeyUnknown, EntryAction::Type, "Key_unknown"},
    WayOf{Way::CtrlV, EntryAction::Paste, "Ctrl+V"},
    WayOf{Way::ContextMenu, EntryAction::Paste, "context menu"},
};

void type(QWidget* field, char16_t key, Way way)
{
    switch (key) {
    case u'\b':
        QTest::keyClick(field, Qt::Key_Backspace);
        break;
    case u'\r':
        QTest::keyClick(field, Qt::Key_Return);
        break;
    default: {
        // Qt's code for the key of a Latin-1 character is its capital's: Key_A, Key_Adiaeresis.
        const auto code =
            way == Way::KeyUnknown ? Qt::Key_unknown : static_cast<Qt::Key>(QChar(key).toUpper().unicode());
        QTest::sendKeyEvent(QTest::Click, field, code, QChar(key), Qt::NoModifier);
        break;
    }
    }
}

// Pastes through the paste entry of the field's context menu, found by the shortcut it shows:
// its caption is Qt's, in the user's language.
void pasteFromTheContextMenu(QLineEdit* field)
{
    const std::unique_ptr<QMenu> menu(field->createStandardContextMenu());
    const QString shortcut = u'\t' + QKeySequence(QKeySequence::Paste).toString(QKeySequence::NativeText);
    const QList<QAction*> entries = menu->actions();
    const auto found = std::find_if(entries.begin(), entries.end(),
                                    [&shortcut](const QAction* entry) { return entry->text().endsWith(shortcut); });
    QVERIFY(found != entries.end());
    QAction* paste = *found;
    QVERIFY(paste->isEnabled());
    paste->trigger();
}

} // namespace

class EntryCasesTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<Form1Window> form;
    QStringList messages;
    int endRequests = 0;

private slots:
    void init() { showRecorded(form, messages, endRequests); }

    void cleanup() { form.reset(); }

    void givesTheTablesText_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("wayIndex");
        for (std::size_t i = 0; i < EntryCases.size(); ++i) {
            for (std::size_t w = 0; w < Ways.size(); ++w) {
                if (Ways[w].action == EntryCases[i].action)
                    QTest::addRow("%s, %s", EntryCases[i].name.data(), Ways[w].name)
                        << static_cast<int>(i) << static_cast<int>(w);
            }
        }
    }

    void givesTheTablesText()
    {
        QFETCH(int, index);
        QFETCH(int, wayIndex);
        const Way way = Ways[static_cast<std::size_t>(wayIndex)].way;
        const EntryCase& entry = EntryCases[static_cast<std::size_t>(index)];
        auto* field = qobject_cast<QLineEdit*>(widgetOf(form.get(), form1::RowOf(entry.field)));
        QVERIFY(field);
        field->setText(QtText(entry.start));

        QWidget* previous = widgetOf(form.get(), before(entry.field));
        previous->setFocus(Qt::OtherFocusReason);
        QTest::keyClick(previous, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), field);
        if (entry.entry == EntryStart::TabThenEnd)
            QTest::keyClick(field, Qt::Key_End);

        if (entry.action == EntryAction::Type) {
            for (const char16_t key : entry.input)
                type(field, key, way);
        } else {
            setClipboard(QtText(entry.input));
            if (way == Way::CtrlV)
                QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
            else
                pasteFromTheContextMenu(field);
            if (QTest::currentTestFailed())
                return;
        }
        if (entry.leave) {
            QTest::keyClick(field, Qt::Key_Tab);
            QVERIFY(QApplication::focusWidget() != field);
        }

        QCOMPARE(field->text(), QtText(entry.expected));
        QVERIFY(messages.isEmpty());
    }
};

VELMURAN_WINDOW_TEST_MAIN(EntryCasesTest)

#include "entry_cases_test.moc"
