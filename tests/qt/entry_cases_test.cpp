// The entry cases the core's unit tests run, here through the real main window: the field is
// entered by Tab from the control before it, typed into key by key, pasted into from the clipboard
// with Ctrl+V and left by Tab, and must hold the table's text, as the core's model does.
#include "core/ui/form1_design.hpp"
#include "qt/windows/form1_window.hpp"
#include "qt/windows/text.hpp"
#include "tests/qt/window_test_support.hpp"
#include "tests/support/entry_cases.hpp"

#include <QLineEdit>
#include <QTest>

#include <algorithm>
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

void type(QWidget* field, char16_t key)
{
    switch (key) {
    case u'\b':
        QTest::keyClick(field, Qt::Key_Backspace);
        break;
    case u'\r':
        QTest::keyClick(field, Qt::Key_Return);
        break;
    default:
        // As the keyboard delivers it: QTest has no key code for a letter such as "ä".
        QTest::sendKeyEvent(QTest::Click, field, Qt::Key_unknown, QChar(key), Qt::NoModifier);
        break;
    }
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
        for (std::size_t i = 0; i < EntryCases.size(); ++i)
            QTest::newRow(EntryCases[i].name.data()) << static_cast<int>(i);
    }

    void givesTheTablesText()
    {
        QFETCH(int, index);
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
                type(field, key);
        } else {
            setClipboard(QtText(entry.input));
            QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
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
