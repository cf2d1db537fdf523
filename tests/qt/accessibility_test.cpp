// What a screen reader and a keyboard-only user get from the windows.
#include "qt/windows/accessible_field.hpp"
#include "qt/windows/form1_window.hpp"
#include "qt/windows/frm_about_dialog.hpp"
#include "qt/windows/services.hpp"
#include "qt/windows/text.hpp"
#include "tests/qt/window_test_support.hpp"
#include "tests/support/estimate_message.hpp"

#include <QAccessible>
#include <QCheckBox>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QMenu>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>

#include <functional>
#include <memory>

using namespace velmuran;
using namespace velmuran::qt;

namespace {

// Roles a user acts on; they must carry a name even where Qt does not mark them focusable
// (menu items).
bool isControlRole(QAccessible::Role role)
{
    switch (role) {
    case QAccessible::CheckBox:
    case QAccessible::RadioButton:
    case QAccessible::EditableText:
    case QAccessible::PushButton:
    case QAccessible::MenuItem:
    case QAccessible::ComboBox:
    case QAccessible::SpinBox:
    case QAccessible::Slider:
    case QAccessible::Link:
        return true;
    default:
        return false;
    }
}

QString roleName(QAccessible::Role role)
{
    switch (role) {
    case QAccessible::CheckBox:
        return QStringLiteral("check box");
    case QAccessible::RadioButton:
        return QStringLiteral("option");
    case QAccessible::EditableText:
        return QStringLiteral("field");
    case QAccessible::PushButton:
        return QStringLiteral("button");
    case QAccessible::MenuItem:
        return QStringLiteral("menu item");
    case QAccessible::StaticText:
        return QStringLiteral("text");
    default:
        return QStringLiteral("role %1").arg(int(role));
    }
}

struct Control {
    QString role;
    QString name;
    QString objectName;
};

// Walks the accessibility tree under `top` (menus included, as the menu bar holds them) and
// returns every control a user can act on: focusable, or of a control role.
QList<Control> accessibleControls(QWidget* top)
{
    QList<Control> found;
    const std::function<void(QAccessibleInterface*)> walk = [&](QAccessibleInterface* node) {
        if (!node || !node->isValid())
            return;
        const QAccessible::Role role = node->role();
        if (role != QAccessible::Separator && (node->state().focusable || isControlRole(role))) {
            found.append({roleName(role), node->text(QAccessible::Name),
                          node->object() ? node->object()->objectName() : QString()});
        }
        for (int i = 0; i < node->childCount(); ++i)
            walk(node->child(i));
    };
    walk(QAccessible::queryAccessibleInterface(top));
    return found;
}

// Every control with no name, or with the '&' of an access key left in it.
QStringList unnamedControls(QWidget* top)
{
    QStringList bad;
    for (const Control& c : accessibleControls(top)) {
        if (c.name.trimmed().isEmpty() || c.name.contains(u'&'))
            bad << QStringLiteral("%1 %2 \"%3\"").arg(c.role, c.objectName, c.name);
    }
    return bad;
}

// The controls of a window that can take the keyboard focus.
QList<QWidget*> focusableControls(QWidget* top)
{
    QList<QWidget*> focusable;
    for (auto* w : top->findChildren<QWidget*>()) {
        if (w->isVisibleTo(top) && w->isEnabled() && w->focusPolicy() != Qt::NoFocus && !qobject_cast<QMenuBar*>(w))
            focusable << w;
    }
    return focusable;
}

// Tabs round the window from its focused control, then moves with the arrow keys among the
// options of a group, which share one tab stop; returns the controls never reached.
QStringList controlsOutOfKeyboardReach(QWidget* top)
{
    const QList<QWidget*> focusable = focusableControls(top);
    QSet<QWidget*> reached{top->focusWidget()};
    for (int i = 0; i < 2 * focusable.size(); ++i) {
        QTest::keyClick(top->focusWidget(), Qt::Key_Tab);
        reached.insert(top->focusWidget());
    }
    for (auto* option : top->findChildren<QRadioButton*>()) {
        if (!reached.contains(option))
            continue;
        option->setFocus(Qt::TabFocusReason);
        for (int i = 0; i < 4; ++i) {
            QTest::keyClick(top->focusWidget(), Qt::Key_Down);
            reached.insert(top->focusWidget());
        }
        break;
    }
    QStringList unreached;
    for (auto* w : focusable) {
        if (!reached.contains(w))
            unreached << w->objectName();
    }
    return unreached;
}

} // namespace

class AccessibilityTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<Form1Window> form;
    QStringList messages;
    int endRequests = 0;

    QAction* command(const char* name) const { return findControl<QAction>(form.get(), QString::fromUtf8(name)); }

    // Presses a key where the keyboard is: an open menu, else the focused control.
    static void press(QKeyCombination key)
    {
        QWidget* target = QApplication::activePopupWidget();
        if (!target)
            target = QApplication::focusWidget();
        QVERIFY(target);
        QTest::keyClick(target, key.key(), key.keyboardModifiers());
    }

    // Whether the title is drawn as the bar's current one: its ground, clear of its text, in the
    // highlight colour.
    static bool shownCurrent(QMenuBar* bar, QAction* title)
    {
        const QImage drawn = bar->grab(bar->actionGeometry(title)).toImage();
        return drawn.pixelColor(3, drawn.height() / 2) == bar->palette().color(QPalette::Highlight);
    }

    void showForm(HostServices services)
    {
        form = std::make_unique<Form1Window>(std::move(services));
        form->show();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
    }

private slots:
    void init()
    {
        messages.clear();
        endRequests = 0;
        showForm(recordingServices(messages, endRequests));
    }

    void cleanup() { form.reset(); }

    void everyControlOfTheMainWindowHasAName()
    {
        QCOMPARE(unnamedControls(form.get()).join(u'\n'), QString());

        // What a screen reader reads for each control, in the order it walks them.
        QStringList read;
        for (const Control& c : accessibleControls(form.get()))
            read << c.role + QStringLiteral(": ") + c.name;
        const QStringList expected = {
            QStringLiteral("option: männlich"),
            QStringLiteral("option: weiblich"),
            QStringLiteral("check box: Bier"),
            QStringLiteral("check box: Wein"),
            QStringLiteral("check box: Sekt"),
            QStringLiteral("check box: Likör"),
            QStringLiteral("check box: Schnaps"),
            QStringLiteral("field: Bier, Menge in ml"),
            QStringLiteral("field: Wein, Menge in ml"),
            QStringLiteral("field: Sekt, Menge in ml"),
            QStringLiteral("field: Likör, Menge in ml"),
            QStringLiteral("field: Schnaps, Menge in ml"),
            QStringLiteral("field: Gewicht in Kg"),
            QStringLiteral("field: Volumenprozent"),
            QStringLiteral("field: Getränkemenge in ml"),
            QStringLiteral("menu item: Datei"),
            QStringLiteral("menu item: Ende"),
            QStringLiteral("menu item: Berechnen"),
            QStringLiteral("menu item: Hilfe"),
            QStringLiteral("menu item: Hilfe zum Programm"),
            QStringLiteral("menu item: Info"),
        };
        QCOMPARE(read.join(u'\n'), expected.join(u'\n'));
    }

    void walkFindsAControlWithoutAName()
    {
        // The walk itself must notice a missing name, or the check above proves nothing. A field
        // in a frame takes the frame's title; one straight on the window has nothing to go by.
        auto* stray = new QLineEdit(form->centralWidget());
        stray->setObjectName(QStringLiteral("stray"));
        stray->show();
        QCOMPARE(unnamedControls(form.get()), QStringList{QStringLiteral("field stray \"\"")});
    }

    void labelsNameTheFieldsBesideThem()
    {
        const QList<QPair<QString, QString>> pairs = {{"Label1", "Text3"}, {"Label2", "Text4"}};
        for (const auto& [labelName, fieldName] : pairs) {
            auto* label = findControl<QLabel>(form.get(), labelName);
            auto* field = findControl(form.get(), fieldName);
            QCOMPARE(label->buddy(), field);

            // Screen readers follow the relation from the field to its label.
            QAccessibleInterface* fieldNode = QAccessible::queryAccessibleInterface(field);
            QStringList labelledBy;
            for (const auto& [node, relation] : fieldNode->relations(QAccessible::Label))
                labelledBy << node->text(QAccessible::Name);
            QVERIFY2(labelledBy.contains(label->text()),
                     qPrintable(fieldName + QStringLiteral(" labelled by ") + labelledBy.join(u',')));
        }
        // No other label of the window stands alone.
        for (auto* label : form->centralWidget()->findChildren<QLabel*>())
            QVERIFY2(label->buddy(), qPrintable(label->objectName()));
    }

    void accessKeysReachEveryCommand_data()
    {
        QTest::addColumn<QList<QKeyCombination>>("keys");
        QTest::addColumn<QString>("triggered");
        QTest::newRow("Alt+D, E") << QList<QKeyCombination>{Qt::ALT | Qt::Key_D, Qt::Key_E} << "mn_ende";
        QTest::newRow("Alt+B") << QList<QKeyCombination>{Qt::ALT | Qt::Key_B} << "mn_berechnen";
        QTest::newRow("Alt+H, P") << QList<QKeyCombination>{Qt::ALT | Qt::Key_H, Qt::Key_P} << "mn_hilfe_prog";
        // "Info" has no access key: the arrow keys reach it past the separator.
        QTest::newRow("Alt+H, Down, Return")
            << QList<QKeyCombination>{Qt::ALT | Qt::Key_H, Qt::Key_Down, Qt::Key_Return} << "mn_info";
    }

    void accessKeysReachEveryCommand()
    {
        QFETCH(QList<QKeyCombination>, keys);
        QFETCH(QString, triggered);
        const QStringList commands = {"mn_ende", "mn_berechnen", "mn_hilfe_prog", "mn_info"};
        QList<std::shared_ptr<QSignalSpy>> spies;
        for (const QString& name : commands)
            spies.append(std::make_shared<QSignalSpy>(command(name.toUtf8().constData()), &QAction::triggered));

        // "Info" opens the modal info dialog; close it, it has its own test below.
        if (triggered == QStringLiteral("mn_info"))
            whenModalShows(form.get(), [](QWidget* dialog) { dialog->close(); });

        // Start from a field, as a user typing would.
        findControl(form.get(), QStringLiteral("Text2(0)"))->setFocus();
        for (const QKeyCombination key : keys) {
            press(key);
            QTest::qWait(20); // menus open through the event loop
        }
        for (int i = 0; i < commands.size(); ++i)
            QCOMPARE(qMakePair(commands[i], int(spies[i]->count())),
                     qMakePair(commands[i], commands[i] == triggered ? 1 : 0));
        QTRY_VERIFY(!QApplication::activePopupWidget());
        if (triggered == QStringLiteral("mn_berechnen"))
            QCOMPARE(messages.size(), 1);
        if (triggered == QStringLiteral("mn_ende"))
            QCOMPARE(endRequests, 1);
    }

    void tabAndArrowsReachEveryControl()
    {
        const QStringList unreached = controlsOutOfKeyboardReach(form.get());
        QVERIFY2(unreached.isEmpty(), qPrintable(unreached.join(u',')));
        QCOMPARE(focusableControls(form.get()).size(), 2 + 5 + 8); // options, check boxes, fields
    }

    void resultMessageIsReadOutAndClosesByKeyboard_data()
    {
        QTest::addColumn<int>("closeKey");
        QTest::newRow("Enter") << int(Qt::Key_Return);
        QTest::newRow("Esc") << int(Qt::Key_Escape);
        QTest::newRow("Space on OK") << int(Qt::Key_Space);
    }

    void resultMessageIsReadOutAndClosesByKeyboard()
    {
        QFETCH(int, closeKey);
        // The real message box this time, opened by Alt+B.
        showForm(HostServices{});
        const QString expected = QtText(velmuran::testing::EstimateMessage(u"0,00"));
        bool checked = false;
        whenModalShows(form.get(), [&](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            QVERIFY(box);
            // An alert with the figure as its value: screen readers read an alert out in full
            // when it appears, and the text again among the box's contents.
            QAccessibleInterface* node = QAccessible::queryAccessibleInterface(box);
            QCOMPARE(node->role(), QAccessible::AlertMessage);
            QCOMPARE(node->text(QAccessible::Name), QStringLiteral("Velmuran"));
            QCOMPARE(node->text(QAccessible::Value), expected);
            QStringList texts;
            for (int i = 0; i < node->childCount(); ++i) {
                if (node->child(i)->role() == QAccessible::StaticText && !node->child(i)->state().invisible)
                    texts << node->child(i)->text(QAccessible::Name);
            }
            QCOMPARE(texts, QStringList{expected});
            QCOMPARE(unnamedControls(box).join(u'\n'), QString());

            // The keyboard starts on OK.
            QVERIFY(QTest::qWaitForWindowActive(box));
            QTRY_VERIFY(box->focusWidget());
            auto* ok = qobject_cast<QPushButton*>(box->focusWidget());
            QVERIFY(ok);
            QCOMPARE(QAccessible::queryAccessibleInterface(ok)->text(QAccessible::Name), QStringLiteral("OK"));
            QTest::keyClick(ok, Qt::Key(closeKey));
            QTRY_VERIFY(!box->isVisible());
            checked = true;
        });
        QTest::keyClick(form.get(), Qt::Key_B, Qt::AltModifier);
        QVERIFY(checked);
        QVERIFY(!QApplication::activeModalWidget());
    }

    // A screen reader builds what it says of a field from its attribute runs: every run must
    // reach the end of the text, or the value is read with its last characters missing.
    void fieldsGiveTheirWholeValueInOneAttributeRun_data()
    {
        QTest::addColumn<QString>("value");
        for (const char* value : {"0", "75", "40", ""})
            QTest::newRow(*value ? value : "empty") << QString::fromUtf8(value);
    }

    void fieldsGiveTheirWholeValueInOneAttributeRun()
    {
        QFETCH(QString, value);
        for (auto* field : form->findChildren<QLineEdit*>()) {
            field->setText(value);
            QAccessibleInterface* node = QAccessible::queryAccessibleInterface(field);
            QAccessibleTextInterface* text = node->textInterface();
            QVERIFY2(text, qPrintable(field->objectName()));
            QCOMPARE(text->characterCount(), value.size());
            QCOMPARE(text->text(0, text->characterCount()), value);
            for (int offset = 0; offset < std::max<int>(1, static_cast<int>(value.size())); ++offset) {
                int start = -1;
                int end = -1;
                text->attributes(offset, &start, &end);
                QCOMPARE(start, 0);
                QCOMPARE(end, value.size());
            }
            // The field is read as a field, by its name, with its value and its selection.
            QCOMPARE(node->role(), QAccessible::EditableText);
            QVERIFY(node->state().editable);
            QCOMPARE(node->text(QAccessible::Value), value);
            QVERIFY(!node->text(QAccessible::Name).isEmpty());
            field->selectAll();
            int selStart = -1;
            int selEnd = -1;
            text->selection(0, &selStart, &selEnd);
            QCOMPARE(text->selectionCount(), value.isEmpty() ? 0 : 1);
            if (!value.isEmpty()) {
                QCOMPARE(selStart, 0);
                QCOMPARE(selEnd, value.size());
            }
        }
    }

    // What a screen reader types goes the way typed text goes: the field's rules refuse a letter.
    void aScreenReadersEditsPassTheFieldsRules()
    {
        auto* weight = findControl<QLineEdit>(form.get(), QStringLiteral("Text1"));
        weight->setText(QStringLiteral("75"));
        QAccessibleEditableTextInterface* editable =
            QAccessible::queryAccessibleInterface(weight)->editableTextInterface();
        QVERIFY(editable);
        editable->replaceText(0, 2, QStringLiteral("80"));
        QCOMPARE(weight->text(), QStringLiteral("80"));
        editable->insertText(2, QStringLiteral("x"));
        QCOMPARE(weight->text(), QStringLiteral("80"));
    }

    // A screen reader names an option's group by the option's label, and would name the frame a
    // second time, on every option reached, if the frame were it: the frame is read as the frame.
    void optionsAreReadWithoutTheirFrameAsLabel()
    {
        const QList<QRadioButton*> options = form->findChildren<QRadioButton*>();
        QVERIFY(options.size() >= 2);
        for (auto* option : options) {
            QAccessibleInterface* node = QAccessible::queryAccessibleInterface(option);
            QCOMPARE(node->role(), QAccessible::RadioButton);
            QCOMPARE(node->text(QAccessible::Name), option->accessibleName());
            QVERIFY(node->state().checkable);
            QCOMPARE(bool(node->state().checked), option->isChecked());
            for (const auto& [other, relation] : node->relations(QAccessible::Label))
                QVERIFY2(other->role() != QAccessible::Grouping, qPrintable(option->objectName()));
        }
        QRadioButton* unchosen = options.front()->isChecked() ? options.at(1) : options.front();
        QAccessibleActionInterface* actions = QAccessible::queryAccessibleInterface(unchosen)->actionInterface();
        QVERIFY(actions);
        QVERIFY(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
        actions->doAction(QAccessibleActionInterface::pressAction());
        QVERIFY(unchosen->isChecked());
    }

    // A field selects its text as it takes the focus, and drops the selection as it loses it; a
    // screen reader told of that as it happens reads the value before the field's name, and "no
    // longer selected" after every field left. Its selection is heard once its focus has been.
    void aFieldsSelectionIsHeardAfterItsFocusAndNotOnceLeft()
    {
        auto* before = findControl<QCheckBox>(form.get(), QStringLiteral("Check1(4)"));
        auto* weight = findControl<QLineEdit>(form.get(), QStringLiteral("Text1"));
        before->setFocus(Qt::TabFocusReason);
        QTest::keyClick(before, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), weight);
        QVERIFY(weight->hasSelectedText());

        QAccessibleTextSelectionEvent selected(weight, 0, static_cast<int>(weight->text().size()));
        QVERIFY(!ReachesAssistiveTechnology(&selected));
        QAccessibleEvent focus(weight, QAccessible::Focus);
        QVERIFY(ReachesAssistiveTechnology(&focus));
        QVERIFY(ReachesAssistiveTechnology(&selected));
        // Other controls' events pass as they are.
        QAccessibleEvent checkFocus(before, QAccessible::Focus);
        QVERIFY(ReachesAssistiveTechnology(&checkFocus));

        QTest::keyClick(weight, Qt::Key_Tab);
        QVERIFY(QApplication::focusWidget() != weight);
        QAccessibleTextSelectionEvent dropped(weight, 0, 0);
        QVERIFY(!ReachesAssistiveTechnology(&dropped));
    }

    // F10 enters the menu bar as Alt pressed and released does: the first title current and drawn
    // so, no menu open, the arrow keys going from title to title, Down opening a title's menu at its
    // first entry, Esc closing the menu and then leaving the bar for the field the user was in.
    void f10EntersTheMenuBarAsAltDoes_data()
    {
        QTest::addColumn<int>("key");
        QTest::newRow("F10") << int(Qt::Key_F10);
        QTest::newRow("Alt") << int(Qt::Key_Alt);
    }

    void f10EntersTheMenuBarAsAltDoes()
    {
        QFETCH(int, key);
        QMenuBar* bar = form->menuBar();
        const QList<QAction*> titles = bar->actions();
        auto* weight = findControl<QLineEdit>(form.get(), QStringLiteral("Text1"));
        weight->setFocus(Qt::TabFocusReason);
        const QString before = weight->text();
        QVERIFY(!shownCurrent(bar, titles.at(0)));

        press(QKeyCombination(Qt::Key(key)));
        QCOMPARE(bar->activeAction(), titles.at(0));
        QVERIFY(shownCurrent(bar, titles.at(0)));
        QCOMPARE(QApplication::focusWidget(), bar);
        QVERIFY(!QApplication::activePopupWidget());
        QCOMPARE(weight->text(), before);
        // A screen reader is told of the title as the bar's focused entry, by its name.
        QAccessibleInterface* title = QAccessible::queryAccessibleInterface(bar)->child(0);
        QCOMPARE(title->role(), QAccessible::MenuItem);
        QCOMPARE(title->text(QAccessible::Name), QStringLiteral("Datei"));
        QVERIFY(title->state().focused);

        press(QKeyCombination(Qt::Key_Right));
        QCOMPARE(bar->activeAction(), titles.at(1)); // "Berechnen", a command on the bar
        QVERIFY(!QApplication::activePopupWidget());
        QVERIFY(shownCurrent(bar, titles.at(1)));
        QVERIFY(!shownCurrent(bar, titles.at(0)));
        press(QKeyCombination(Qt::Key_Right));
        QCOMPARE(bar->activeAction(), titles.at(2));
        press(QKeyCombination(Qt::Key_Left));
        press(QKeyCombination(Qt::Key_Left));
        QCOMPARE(bar->activeAction(), titles.at(0));
        QCOMPARE(messages.size(), 0); // passing over "Berechnen" does not estimate

        press(QKeyCombination(Qt::Key_Down));
        QMenu* open = nullptr;
        QTRY_VERIFY((open = qobject_cast<QMenu*>(QApplication::activePopupWidget())) != nullptr);
        QCOMPARE(open, titles.at(0)->menu());
        QCOMPARE(open->activeAction(), open->actions().front());
        // With a menu open the arrow keys open the next title's menu, as after Alt and a letter.
        press(QKeyCombination(Qt::Key_Right));
        QCOMPARE(bar->activeAction(), titles.at(1));
        press(QKeyCombination(Qt::Key_Right));
        QTRY_COMPARE(QApplication::activePopupWidget(), titles.at(2)->menu());
        QCOMPARE(titles.at(2)->menu()->activeAction(), titles.at(2)->menu()->actions().front());

        press(QKeyCombination(Qt::Key_Escape));
        QTRY_VERIFY(!QApplication::activePopupWidget());
        QCOMPARE(bar->activeAction(), titles.at(2));
        press(QKeyCombination(Qt::Key_Escape));
        QVERIFY(!bar->activeAction());
        QVERIFY(!shownCurrent(bar, titles.at(2)));
        QCOMPARE(QApplication::focusWidget(), weight);
        QCOMPARE(weight->text(), before);
    }

    // With a menu open, F10 closes it and leaves the bar at once, as in other desktop programs,
    // whether the menu was opened from the bar or by its access key.
    void f10WithAMenuOpenLeavesTheMenuBar_data()
    {
        QTest::addColumn<QList<int>>("opening");
        QTest::newRow("F10, Down") << QList<int>{int(Qt::Key_F10), int(Qt::Key_Down)};
        QTest::newRow("Alt+H") << QList<int>{(Qt::AltModifier | Qt::Key_H).toCombined()};
    }

    void f10WithAMenuOpenLeavesTheMenuBar()
    {
        QFETCH(QList<int>, opening);
        auto* weight = findControl<QLineEdit>(form.get(), QStringLiteral("Text1"));
        weight->setFocus(Qt::TabFocusReason);
        for (const int key : opening)
            press(QKeyCombination::fromCombined(key));
        QTRY_VERIFY(QApplication::activePopupWidget());

        press(QKeyCombination(Qt::Key_F10));
        QTRY_VERIFY(!QApplication::activePopupWidget());
        QVERIFY(!form->menuBar()->activeAction());
        QCOMPARE(QApplication::focusWidget(), weight);
    }

    // Pressed again, F10 leaves the bar as Alt does, the keyboard back where it was.
    void f10AgainLeavesTheMenuBar()
    {
        auto* weight = findControl<QLineEdit>(form.get(), QStringLiteral("Text1"));
        weight->setFocus(Qt::TabFocusReason);
        press(QKeyCombination(Qt::Key_F10));
        QCOMPARE(QApplication::focusWidget(), form->menuBar());
        press(QKeyCombination(Qt::Key_F10));
        QVERIFY(!form->menuBar()->activeAction());
        QCOMPARE(QApplication::focusWidget(), weight);
    }

    void infoDialogIsReadOutAndWorksByKeyboard()
    {
        bool checked = false;
        whenModalShows(form.get(), [&checked](QWidget* modal) {
            auto* dialog = qobject_cast<FrmAboutDialog*>(modal);
            QVERIFY(dialog);
            QVERIFY(QTest::qWaitForWindowActive(dialog));
            QCOMPARE(QAccessible::queryAccessibleInterface(dialog)->text(QAccessible::Name),
                     QStringLiteral("Velmuran-Info"));

            // Screen readers pass over its short labels, the name and the version, when they read
            // the dialog through; its description holds them, as they stand.
            const QString title = findControl<QLabel>(dialog, QStringLiteral("lblTitle"))->text();
            const QString version = findControl<QLabel>(dialog, QStringLiteral("lblVersion"))->text();
            QVERIFY(version.contains(QRegularExpression(QStringLiteral("[0-9]"))));
            QCOMPARE(QAccessible::queryAccessibleInterface(dialog)->text(QAccessible::Description),
                     title + QStringLiteral(". ") + version);

            QCOMPARE(unnamedControls(dialog).join(u'\n'), QString());
            QStringList read;
            for (const Control& c : accessibleControls(dialog))
                read << c.role + QStringLiteral(": ") + c.name;
            QCOMPARE(read.join(u'\n'), QStringLiteral("button: OK\nbutton: System-Info..."));

            // Every text of the dialog reaches the screen reader as it stands on screen.
            for (auto* label : dialog->findChildren<QLabel*>()) {
                if (label->text().isEmpty())
                    continue;
                QAccessibleInterface* node = QAccessible::queryAccessibleInterface(label);
                QCOMPARE(node->role(), QAccessible::StaticText);
                QCOMPARE(node->text(QAccessible::Name), label->text());
            }

            const QStringList unreached = controlsOutOfKeyboardReach(dialog);
            QVERIFY2(unreached.isEmpty(), qPrintable(unreached.join(u',')));

            // Alt+S presses "System-Info..."; what the button then does is not this test's
            // business, so its handlers are taken off first.
            auto* sysInfo = findControl<QPushButton>(dialog, QStringLiteral("cmdSysInfo"));
            QObject::disconnect(sysInfo, &QAbstractButton::clicked, nullptr, nullptr);
            QSignalSpy pressed(sysInfo, &QAbstractButton::clicked);
            QTest::keyClick(dialog->focusWidget(), Qt::Key_S, Qt::AltModifier);
            QTRY_COMPARE(pressed.count(), 1);
            QVERIFY(dialog->isVisible());

            QTest::keyClick(dialog->focusWidget(), Qt::Key_Escape);
            QTRY_VERIFY(!dialog->isVisible());
            checked = true;
        });
        // Hilfe ▸ Info by keyboard: Alt+H, then Down past "Hilfe zum Programm" and the line.
        for (const QKeyCombination key :
             {QKeyCombination(Qt::ALT | Qt::Key_H), QKeyCombination(Qt::Key_Down), QKeyCombination(Qt::Key_Return)}) {
            press(key);
            QTest::qWait(20);
        }
        QVERIFY(checked);
    }
};

VELMURAN_WINDOW_TEST_MAIN(AccessibilityTest)

#include "accessibility_test.moc"
