/*
 * Drives the main window with synthetic keys, clicks, drops and menu commands, and checks what its
 * controls, fonts, frame and messages then show. Before each test function a new window is shown,
 * with its messages and end requests going into members of the test class instead of to a user;
 * afterwards it is destroyed, so no test builds on another's input. Figures are checked as whole
 * message texts: a test sets the controls, triggers the calculate command and compares the one new
 * message with the text the core builds for the expected number. Two tests render a client area of
 * their own, because they need a missing font or a control table that the real window does not
 * have.
 */
#include "tests/qt/caption_fit.hpp"
#include "core/ui/contrast.hpp"
#include "core/ui/form1_design.hpp"
#include "qt/windows/form1_window.hpp"
#include "qt/windows/renderer.hpp"
#include "qt/windows/system_colours.hpp"
#include "qt/windows/text.hpp"
#include "tests/qt/window_test_support.hpp"
#include "tests/support/estimate_message.hpp"
#include "tests/support/tab_stops.hpp"

#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QFontDatabase>
#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QProxyStyle>
#include <QRadioButton>
#include <QScopeGuard>
#include <QStyleOptionButton>
#include <QSignalSpy>
#include <QTest>
#include <QDialog>

#include <algorithm>
#include <array>
#include <memory>

using namespace velmuran;
using namespace velmuran::qt;

namespace {

// Wraps a number in the whole message the window is expected to show. The number's text is passed
// on as given, so the caller chooses the decimal separator: "0,38" and "0.38" are different
// expectations.
QString figure(const QString& value) { return QtText(velmuran::testing::EstimateMessage(value.toStdU16String())); }

const QString WeightPromptText = QtText(WeightPrompt);

} // namespace

// Qt Test runs each private slot as a test of its own, apart from init and cleanup, which it calls
// around every one and around every data row, and the _data slots, which supply the rows. Helpers
// therefore stand in the plain private section, where they are not taken for tests.
class Form1Test : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<Form1Window> form;
    // Message texts in the order they were shown. Several tests require this list to be empty, and
    // endRequests to be 0, without clearing them first, so both must start fresh with each window.
    QStringList messages;
    int endRequests = 0;

    // Looks a control up by its design name, index included, as in "Text2(0)". T may also be a
    // QAction or a QMenu, since menu commands are found by name in the same way.
    template <typename T = QWidget>
    T* control(const QString& name) const
    {
        return findControl<T>(form.get(), name);
    }
    QLineEdit* field(const QString& name) const { return control<QLineEdit>(name); }
    QAction* command(const QString& name) const { return control<QAction>(name); }

    // Triggers the calculate command and gives back the message it caused. The message must have
    // been recorded by the time trigger() returns, as nothing here waits for it.
    QString estimate()
    {
        const auto before = messages.size();
        command(QStringLiteral("mn_berechnen"))->trigger();
        // Exactly one new message counts. With 1 message before, a list of 2 gives the last one; a
        // list of 1 or 3 gives the placeholder, which matches no expected text and so fails the
        // caller's comparison, where back() alone could pass with a stale message.
        return messages.size() == before + 1 ? messages.back() : QStringLiteral("<no single message>");
    }

    // Tab from the focused control until `target` has the focus, as a user would.
    void tabTo(QWidget* target)
    {
        // The focus widget is read anew for each key, as each Tab moves it. The bound of 30 ends
        // the loop when the target cannot be reached, and the comparison below then reports it. If
        // the target already has the focus, no key is sent, so the field is not entered again.
        for (int i = 0; i < 30 && QApplication::focusWidget() != target; ++i)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        // On failure this macro returns from tabTo only; the calling test runs on, though it is
        // already marked as failed.
        QCOMPARE(QApplication::focusWidget(), target);
    }

private slots:
    void init() { showRecorded(form, messages, endRequests); }

    // Qt Test calls this after a failed test too, so the old window is gone before init shows the
    // next one and cannot hold on to the focus.
    void cleanup() { form.reset(); }

    void startState()
    {
        QCOMPARE(form->windowTitle(), QStringLiteral("Velmuran"));
        QVERIFY(!form->windowIcon().isNull());
        QCOMPARE(QApplication::focusWidget(), control(QStringLiteral("Option1(0)")));
        QVERIFY(control<QRadioButton>(QStringLiteral("Option1(0)"))->isChecked());
        QVERIFY(!control<QRadioButton>(QStringLiteral("Option1(1)"))->isChecked());
        QCOMPARE(field(QStringLiteral("Text1"))->text(), QStringLiteral("75"));
        for (int i = 0; i < 5; ++i) {
            QCOMPARE(control<QCheckBox>(QStringLiteral("Check1(%1)").arg(i))->checkState(), Qt::Unchecked);
            QCOMPARE(field(QStringLiteral("Text2(%1)").arg(i))->text(), QStringLiteral("0"));
        }
        QCOMPARE(field(QStringLiteral("Text3"))->text(), QStringLiteral("0"));
        QCOMPARE(field(QStringLiteral("Text4"))->text(), QStringLiteral("0"));
        // With no drink ticked the estimate is a plain zero, not an error or a prompt.
        QCOMPARE(estimate(), figure(QStringLiteral("0,00")));
    }

    void windowFrameAndPlacement()
    {
        const auto flags = form->windowFlags();
        QVERIFY(flags & Qt::WindowMinimizeButtonHint);
        QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
        QVERIFY(flags & Qt::WindowCloseButtonHint);
        // This is the client area below the menu bar, without the frame, so the size does not
        // depend on the window manager.
        QCOMPARE(form->centralWidget()->size(), QSize(547, 206));
        // Fusion, whose metrics are the same everywhere, under the program's edges.
        const auto* style = qobject_cast<const QProxyStyle*>(form->style());
        // The window's style is a proxy around Fusion, so the name has to be asked of the base
        // style, and the cast must succeed first.
        QVERIFY(style);
        QCOMPARE(style->baseStyle()->name(), QStringLiteral("fusion"));

        // Centred with its frame, title bar included, not by its client area alone.
        const QRect screen = form->screen()->availableGeometry();
        // The window manager may place the window some time after it is shown, hence the polling.
        // One pixel of difference is allowed because QRect::center() is a whole number and rounds
        // when a size is even.
        QTRY_VERIFY(qAbs(form->frameGeometry().center().x() - screen.center().x()) <= 1);
        QTRY_VERIFY(qAbs(form->frameGeometry().center().y() - screen.center().y()) <= 1);
    }

    // Labels write from the top of their box, however tall the box is.
    void labelsWriteFromTheTopOfTheirBox()
    {
        for (const QString& name : {QStringLiteral("Label1"), QStringLiteral("Label2")}) {
            auto* label = control<QLabel>(name);
            QCOMPARE(label->alignment(), Qt::AlignLeft | Qt::AlignTop);
            label->resize(label->width(), 60); // room enough that a centred text would sit low
            const QImage drawn = label->grab().toImage();
            // Stays -1 if no dark pixel is found, so a label that draws nothing fails the check
            // below instead of passing as "at the top".
            int firstInk = -1;
            for (int y = 0; y < drawn.height() && firstInk < 0; ++y) {
                for (int x = 0; x < drawn.width(); ++x) {
                    // A grey value below 100 counts as ink, which leaves out the background and
                    // the pale pixels at the edges of letters. The rows are searched from the top
                    // down, and the first with such a pixel ends both loops.
                    if (qGray(drawn.pixel(x, y)) < 100) {
                        firstInk = y;
                        break;
                    }
                }
            }
            // In a box 60 high, a line of text about 13 high would start near 23 if it were
            // centred, far beyond the limit of 6.
            QVERIFY2(firstInk >= 0 && firstInk < 6,
                     qPrintable(name + QStringLiteral(" ink starts at %1").arg(firstInk)));
        }
    }

    // The layout was drawn for Arial's widths; Liberation Sans has them, at the design's sizes.
    void fontsAreLiberationSansAtTheDesignSizes()
    {
        if (!QFontDatabase::hasFamily(QStringLiteral("Liberation Sans")))
            QSKIP("Liberation Sans is not installed (Debian package fonts-liberation2)");
        const QFont dialog = control(QStringLiteral("Label1"))->font();
        // font() only repeats the family that was asked for; QFontInfo names the one really in
        // use, which would differ if the platform had put in a substitute.
        QCOMPARE(QFontInfo(dialog).family(), QStringLiteral("Liberation Sans"));
        QCOMPARE(dialog.pointSizeF(), 8.0);
        QVERIFY(!dialog.bold());
        for (const QString& name : {QStringLiteral("Frame2"), QStringLiteral("Check1(4)"), QStringLiteral("Text2(0)")})
            QCOMPARE(control(name)->font(), control(QStringLiteral("Label1"))->font());
        const QFont weight = field(QStringLiteral("Text1"))->font();
        QCOMPARE(QFontInfo(weight).family(), QStringLiteral("Liberation Sans"));
        QCOMPARE(weight.pointSizeF(), 9.75);
        QVERIFY(weight.bold());
    }

    // Where that family is missing, the platform's sans font is made small enough to fit.
    void withoutTheDesignFontCaptionsAreFittedToTheirBoxes()
    {
        // A bare client area is rendered here, since the test has to pass its own family name to
        // ApplyFonts. Declared before the controls, it is also their parent and destroys them at
        // the end of the test.
        QWidget client;
        client.resize(ClientSize(form1::Window));
        const QString missing = QStringLiteral("No Such Family Velmuran");
        const WindowControls controls = RenderControls(form1::Window, &client);
        ApplyFonts(form1::Window, controls, missing);
        const QFont dialog = controls.Get(form1::Text2[0])->font();
        // The made-up family must really be missing, or the fitting would not be under test at
        // all.
        QVERIFY(!FamilyResolves(dialog));
        QVERIFY(QFontInfo(dialog).family() != missing);
        QVERIFY(dialog.pointSizeF() <= 8.0 && dialog.pointSizeF() >= 6.0);
        const QFont weight = controls.Get(form1::Control::Text1)->font();
        QVERIFY(weight.bold());
        // The weight field keeps its ratio to the other controls when the font shrinks: at a
        // dialog size of 7 points it gets 7 × 9.75 / 8 = 8.53 points.
        QCOMPARE(weight.pointSizeF(), dialog.pointSizeF() * 9.75 / 8.0);
        const QStringList misfits = captionsThatDoNotFit(&client);
        QVERIFY2(misfits.isEmpty(), qPrintable(misfits.join(u'\n')));
    }

    // Options exclude each other by the core's groups, not by sharing a parent: here one frame
    // holds two groups, which the check box between them in tab order parts.
    void optionsExcludeEachOtherWithinTheirGroupOnly()
    {
        // The options in rows 1, 2 and 4 all name row 0, the frame, as their parent. In the tab
        // order, the last column, the check box has place 3, between A2 at 2 and B1 at 4, and so
        // splits them into the groups A1, A2 and B1.
        static constexpr std::array<ControlDesign, 5> rows{{
            {0, "Frame", ControlKind::Frame, NoControl, u"Rahmen", {0, 0, 3000, 2000}, 0},
            {1, "A1", ControlKind::Option, 0, u"a1", {120, 240, 1200, 255}, 1},
            {2, "A2", ControlKind::Option, 0, u"a2", {120, 600, 1200, 255}, 2},
            {3, "Check", ControlKind::Check, NoControl, u"c", {3120, 240, 1200, 255}, 3},
            {4, "B1", ControlKind::Option, 0, u"b1", {120, 960, 1200, 255}, 4},
        }};
        // Checks the handmade table at compile time against the core's own rule for control
        // tables, so that the test cannot fail merely because its rows are malformed.
        static_assert(IsSoundControlTable(rows));
        static constexpr WindowDesign design{"Groups", u"", WindowFrame::Dialog, {4500, 2500}, rows, {}};
        QWidget client;
        const WindowControls controls = RenderControls(design, &client);
        // The cast is unchecked, so only 1, 2 and 4 may be passed: row 0 is a frame and row 3 a
        // check box.
        const auto option = [&controls](ControlIndex index) { return static_cast<QRadioButton*>(controls.At(index)); };

        option(1)->setChecked(true);
        // If a shared parent were what counts, ticking B1 would clear A1, and the next line would
        // fail.
        option(4)->setChecked(true);
        QVERIFY(option(1)->isChecked());
        option(2)->setChecked(true);
        QVERIFY(!option(1)->isChecked());
        QVERIFY(option(4)->isChecked());
    }

    void controlsKeepTheirPlacesOnResize()
    {
        // The search takes in controls nested in frames as well. Each rectangle is relative to the
        // control's own parent, so a frame that moved shows up through its own entry, not through
        // its children's.
        QList<QPair<QWidget*, QRect>> before;
        for (auto* w : form->centralWidget()->findChildren<QWidget*>())
            before.append({w, w->geometry()});
        QCOMPARE(control(QStringLiteral("Frame2"))->geometry(), QRect(16, 16, 249, 169));
        QCOMPARE(control(QStringLiteral("Text2(4)"))->geometry(), QRect(136, 128, 89, 19));

        form->resize(form->size() + QSize(200, 150));
        // Resizing goes through the window system and may take effect late. Without this wait the
        // places could be compared before the window had grown, and the test would prove nothing.
        QTRY_VERIFY(form->centralWidget()->width() > 547);
        for (const auto& [w, rect] : before)
            QCOMPARE(w->geometry(), rect);
    }

    void fieldPropertiesAndTooltips()
    {
        struct Row {
            const char* name;
            int maxLength;
            const char* tooltip;
        };
        // Each row gives the field, the most characters it takes, and its tooltip, where an empty
        // string means that it has none.
        const std::array rows{
            Row{"Text1", 3, ""}, Row{"Text2(0)", 4, "1 Liter = 1000"}, Row{"Text2(4)", 4, "1 Liter = 1000"},
            Row{"Text3", 2, ""}, Row{"Text4", 4, "1 Liter = 1000"},
        };
        for (const auto& row : rows) {
            auto* edit = field(QString::fromUtf8(row.name));
            // The longest text: typing on past it adds nothing.
            edit->setFocus(Qt::TabFocusReason);
            // The Tab reason makes the field select its content, so the first digit replaces it.
            // Text1 with a limit of 3 ends as "987"; had the "75" stayed, it would be "759".
            QTest::keyClicks(edit, QStringLiteral("98765"));
            QCOMPARE(edit->text(), QStringLiteral("98765").left(row.maxLength));
            QCOMPARE(edit->toolTip(), QString::fromUtf8(row.tooltip));
            // The mask drops the vertical alignment bits, which would otherwise make the
            // comparison fail.
            QCOMPARE(edit->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
        }
        // The place in this array is the index of the check box, so the order has to follow
        // Check1(0) to Check1(4).
        const std::array drinkTips{"5,3 Prozent", "12 Prozent", "11 Prozent", "25 Prozent", "32 Prozent"};
        for (std::size_t i = 0; i < drinkTips.size(); ++i)
            QCOMPARE(control(QStringLiteral("Check1(%1)").arg(i))->toolTip(), QString::fromUtf8(drinkTips[i]));

        const QFont weight = field(QStringLiteral("Text1"))->font();
        QVERIFY(weight.bold());
        QVERIFY(weight.pointSizeF() > control(QStringLiteral("Label1"))->font().pointSizeF());
    }

    void menusAndAccessKeys()
    {
        const QList<QAction*> bar = form->menuBar()->actions();
        QCOMPARE(bar.size(), 3);
        QCOMPARE(bar[0]->text(), QStringLiteral("&Datei"));
        QCOMPARE(bar[1]->text(), QStringLiteral("&Berechnen"));
        // This entry has no menu below it: it is a command that sits directly in the bar.
        QVERIFY(bar[1]->menu() == nullptr);
        QCOMPARE(bar[2]->text(), QStringLiteral("&Hilfe"));

        QStringList datei, hilfe;
        for (auto* a : bar[0]->menu()->actions())
            datei << (a->isSeparator() ? QStringLiteral("-") : a->text());
        for (auto* a : bar[2]->menu()->actions())
            hilfe << (a->isSeparator() ? QStringLiteral("-") : a->text());
        QCOMPARE(datei, QStringList{QStringLiteral("&Ende")});
        // The extra parentheses keep the preprocessor from splitting the braced list into several
        // macro arguments at its commas. The list above has a single entry and needs none.
        QCOMPARE(hilfe,
                 (QStringList{QStringLiteral("Hilfe zum &Programm"), QStringLiteral("-"), QStringLiteral("Info")}));
    }

    void tabOrderRunsGenderDrinksWeightVolumesOwnDrink()
    {
        // Tab stops on the chosen option only, as in any group of option buttons, and goes round.
        QStringList expected;
        for (const auto stop : velmuran::testing::TabStops)
            expected << QString::fromUtf8(form1::RowOf(stop).name);
        // The first stop is added again at the end, so the last Tab has to come back round to it.
        // For n stops the list has n + 1 names, and n Tabs are sent.
        expected << expected.front();
        // The first name is read before any key is sent, so the starting focus is checked as well.
        QStringList visited{QApplication::focusWidget()->objectName()};
        for (int i = 1; i < expected.size(); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            visited << QApplication::focusWidget()->objectName();
        }
        QCOMPARE(visited, expected);
    }

    void workedExampleTypedByKeyboard()
    {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), control(QStringLiteral("Check1(0)")));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        QCOMPARE(control<QCheckBox>(QStringLiteral("Check1(0)"))->checkState(), Qt::Checked);

        auto* beer = field(QStringLiteral("Text2(0)"));
        tabTo(beer);
        // Entering by Tab has selected the "0", so typing 500 replaces it; without the selection
        // the digits would be added beside it.
        QCOMPARE(beer->selectedText(), QStringLiteral("0"));
        QTest::keyClicks(beer, QStringLiteral("500"));
        QTest::keyClick(beer, Qt::Key_Tab);
        QCOMPARE(beer->text(), QStringLiteral("500"));
        QCOMPARE(estimate(), figure(QStringLiteral("0,38")));
        QCOMPARE(estimate(), figure(QStringLiteral("0,38"))); // the same twice in a row
    }

    // The figure follows the user's number settings; each ctest run names the separator it expects.
    void figureUsesTheLocaleSeparator()
    {
        // Without the variable a comma is expected. A run under a locale with a decimal point sets
        // it to "." and so expects "0.38".
        const QString separator = qEnvironmentVariable("VELMURAN_EXPECT_SEPARATOR", QStringLiteral(","));
        control<QCheckBox>(QStringLiteral("Check1(0)"))->setChecked(true);
        field(QStringLiteral("Text2(0)"))->setText(QStringLiteral("500"));
        QCOMPARE(estimate(), figure(QStringLiteral("0") + separator + QStringLiteral("38")));
    }

    void genderChoiceChangesTheFigure()
    {
        auto* female = control<QRadioButton>(QStringLiteral("Option1(1)"));
        auto* male = control<QRadioButton>(QStringLiteral("Option1(0)"));
        control<QCheckBox>(QStringLiteral("Check1(1)"))->setChecked(true);
        field(QStringLiteral("Text2(1)"))->setText(QStringLiteral("200"));
        field(QStringLiteral("Text1"))->setText(QStringLiteral("60"));
        // The figure for the default choice is kept as a reference, so that going back to it can
        // be checked without a second fixed number.
        const QString untouched = estimate();

        QTest::mouseClick(female, Qt::LeftButton);
        QVERIFY(female->isChecked() && !male->isChecked());
        QCOMPARE(estimate(), figure(QStringLiteral("0,48")));

        QTest::keyClick(female, Qt::Key_Up); // arrow keys move the choice within the group
        QVERIFY(male->isChecked());
        QCOMPARE(estimate(), untouched);
    }

    void greyedDrinkIsNotCounted()
    {
        auto* beer = control<QCheckBox>(QStringLiteral("Check1(0)"));
        field(QStringLiteral("Text2(0)"))->setText(QStringLiteral("500"));
        // The third state of the box counts as not ticked. The volume of 500 stays in the field
        // throughout, so the change from 0,00 to 0,38 comes from the box alone.
        beer->setCheckState(Qt::PartiallyChecked);
        QCOMPARE(estimate(), figure(QStringLiteral("0,00")));
        beer->setCheckState(Qt::Checked);
        QCOMPARE(estimate(), figure(QStringLiteral("0,38")));
    }

    void weightZeroAsksForTheWeight()
    {
        field(QStringLiteral("Text1"))->setText(QStringLiteral("0"));
        // With nothing drunk a weight of 0 does no harm and the figure is zero. Only once a drink
        // is ticked and has a volume is the weight needed, and the prompt appears.
        QCOMPARE(estimate(), figure(QStringLiteral("0,00")));
        control<QCheckBox>(QStringLiteral("Check1(4)"))->setChecked(true);
        field(QStringLiteral("Text2(4)"))->setText(QStringLiteral("40"));
        QCOMPARE(estimate(), WeightPromptText);
    }

    void enterInsertsNothingAndDoesNotEstimate()
    {
        auto* weight = field(QStringLiteral("Text1"));
        tabTo(weight);
        QSignalSpy returnPressed(weight, &QLineEdit::returnPressed);
        // End drops the selection made by Tab and puts the cursor behind "75", where an inserted
        // character would show.
        QTest::keyClick(weight, Qt::Key_End);
        QTest::keyClick(weight, Qt::Key_Return);
        // Key_Return is the main key and Key_Enter the one on the keypad; both must be swallowed
        // before the line edit emits returnPressed.
        QTest::keyClick(weight, Qt::Key_Enter);
        QCOMPARE(weight->text(), QStringLiteral("75"));
        QCOMPARE(returnPressed.count(), 0);
        QVERIFY(messages.isEmpty());
    }

    void editingKeysKeepWorking()
    {
        auto* weight = field(QStringLiteral("Text1"));
        tabTo(weight);
        // Home also clears the selection made by Tab; otherwise Delete would empty the field. The
        // text then goes from "75" to "5", to "58" with the 8 typed behind the 5, and to "8" when
        // Backspace removes the 5 from between.
        QTest::keyClick(weight, Qt::Key_Home);
        QTest::keyClick(weight, Qt::Key_Delete);
        QCOMPARE(weight->text(), QStringLiteral("5"));
        QTest::keyClick(weight, Qt::Key_Right);
        QTest::keyClicks(weight, QStringLiteral("8"));
        QCOMPARE(weight->text(), QStringLiteral("58"));
        QTest::keyClick(weight, Qt::Key_Left);
        QTest::keyClick(weight, Qt::Key_Backspace);
        QCOMPARE(weight->text(), QStringLiteral("8"));
    }

    // Entering by Tab is one of the entry cases; entering with the mouse selects everything too,
    // once the click is through.
    void enteringWithTheMouseSelectsAll()
    {
        auto* own = field(QStringLiteral("Text3"));
        own->setText(QStringLiteral("40"));
        QTest::mouseClick(own, Qt::LeftButton, {}, QPoint(5, own->height() / 2));
        // The selection is made only after the click has been handled, so it is polled for, not
        // read at once.
        QTRY_COMPARE(own->selectedText(), QStringLiteral("40"));
    }

    // Tab from the last field goes round to the first control, within the window: the field is
    // left, as by any Tab in it (the entry cases), and refilled.
    void tabRoundFromTheLastFieldLeavesIt()
    {
        auto* own = field(QStringLiteral("Text4"));
        tabTo(own);
        // One Backspace empties the field because Tab has selected its whole content. Leaving it
        // empty is what brings the "0" back.
        QTest::keyClick(own, Qt::Key_Backspace);
        QCOMPARE(own->text(), QString());
        QTest::keyClick(own, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), control(QStringLiteral("Option1(0)")));
        QCOMPARE(own->text(), QStringLiteral("0"));
    }

    void menuDoesNotCountAsLeavingTheField()
    {
        auto* weight = field(QStringLiteral("Text1"));
        tabTo(weight);
        QTest::keyClick(weight, Qt::Key_Backspace);
        // A ticked drink with a volume is needed for the last step: without it an empty weight
        // would give a figure of zero instead of the prompt.
        control<QCheckBox>(QStringLiteral("Check1(0)"))->setChecked(true);
        field(QStringLiteral("Text2(0)"))->setText(QStringLiteral("500"));

        // Opening a menu takes the keyboard focus away with a popup reason; the field stays empty.
        auto* datei = control<QMenu>(QStringLiteral("mn_datei"));
        datei->popup(form->mapToGlobal(QPoint(10, 10)));
        QTRY_VERIFY(datei->isVisible());
        datei->close();
        // The focus comes back through the event loop after the popup closes, so the test has to
        // wait before it looks at the text.
        QTRY_COMPARE(QApplication::focusWidget(), weight);
        QCOMPARE(weight->text(), QString());

        // The menu bar entered by keyboard is no leaving either.
        QFocusEvent menuBarFocusOut(QEvent::FocusOut, Qt::MenuBarFocusReason);
        // The event is handed straight to the field, so only its handling of the reason is tested;
        // the real focus does not move.
        QApplication::sendEvent(weight, &menuBarFocusOut);
        QCOMPARE(weight->text(), QString());

        // Running the command does not count as leaving either: the empty weight is taken as it
        // stands, and the field is not refilled.
        QCOMPARE(estimate(), WeightPromptText);
        QCOMPARE(weight->text(), QString());
    }

    // X11 and Wayland name the keypad's decimal key KP_Decimal (".") or, in German and other
    // comma layouts, KP_Separator (","): either gives the period.
    void keypadDecimalKeyTypesThePeriod()
    {
        auto* own = field(QStringLiteral("Text4"));
        for (const Qt::Key key : {Qt::Key_Comma, Qt::Key_Period}) {
            own->setText(QStringLiteral("4"));
            tabTo(own);
            // End drops any selection, so the keys add to the "4" instead of replacing it. In the
            // second round the field still has the focus and tabTo sends nothing, which makes this
            // step necessary there too.
            QTest::keyClick(own, Qt::Key_End);
            QTest::keyClick(own, key, Qt::KeypadModifier);
            QTest::keyClick(own, Qt::Key_9, Qt::KeypadModifier);
            QCOMPARE(own->text(), QStringLiteral("4.9"));
        }
    }

    // In a dark desktop palette every box and field edge stands out from the window by the
    // non-text contrast; Fusion's own outline, darker than the window, gave 1.2:1.
    void edgesStandOutInADarkPalette()
    {
        const QPalette standard = QApplication::palette();
        // The palette belongs to the whole application and would carry over into later tests. The
        // guard puts it back even when a failed check returns early.
        const auto restore = qScopeGuard([&] { QApplication::setPalette(standard); });
        QPalette dark(QColor(53, 53, 53), QColor(49, 49, 49));
        for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
            dark.setColor(role, QColor(238, 238, 238));
        dark.setColor(QPalette::Base, QColor(36, 36, 36));
        QApplication::setPalette(dark);
        // The same colour as the window colour given to the dark palette above; the two must be
        // changed together, or the contrast is measured against the wrong ground.
        const Colour window{49, 49, 49};

        // The most that the pixels of a strip across an edge stand out from the window.
        const auto edgeContrast = [&](QWidget* widget, QRect strip) {
            const QImage image = widget->grab().toImage();
            // At a screen scale above 1 the picture has more pixels than the widget has points.
            const qreal scale = image.devicePixelRatio();
            // At a scale of 2 a strip at (0, 9) of size 2 × 1 becomes the pixels from (0, 18), 4 ×
            // 2 in size. Uneven scales are rounded outwards, so an edge that fills part of a pixel
            // is not missed, and the cut with the image keeps the reads below inside it.
            const QRect pixels = QRectF(QPointF(strip.topLeft()) * scale, QSizeF(strip.size()) * scale)
                                     .toAlignedRect()
                                     .intersected(image.rect());
            // 1 is the contrast of a colour with itself, the lowest there is, so a strip without
            // any edge fails. The loops include right() and bottom(), which for a QRect are the
            // last pixels inside.
            double most = 1;
            for (int x = pixels.left(); x <= pixels.right(); ++x) {
                for (int y = pixels.top(); y <= pixels.bottom(); ++y) {
                    most = std::max(most, ContrastRatio(CoreColour(image.pixelColor(x, y)), window));
                }
            }
            return most;
        };
        // Asks the style where it draws the box or circle within the button, as that edge, not the
        // widget's own, is the one to measure.
        const auto indicator = [](QWidget* button, QStyle::SubElement element) {
            QStyleOptionButton option;
            option.initFrom(button);
            return button->style()->subElementRect(element, &option, button);
        };
        // The new palette has to reach the controls before they are grabbed, or the pictures would
        // still show the old colours.
        QTRY_COMPARE(field(QStringLiteral("Text1"))->palette().color(QPalette::Window), dark.color(QPalette::Window));
        for (const char* name : {"Text1", "Text2(0)", "Text4"}) {
            QLineEdit* edit = field(QString::fromLatin1(name));
            QVERIFY2(edgeContrast(edit, {0, edit->height() / 2, 2, 1}) >= NonTextContrast, name);
        }
        for (const char* name : {"Check1(0)", "Check1(4)"}) {
            auto* box = control<QCheckBox>(QString::fromLatin1(name));
            const QRect rect = indicator(box, QStyle::SE_CheckBoxIndicator);
            QVERIFY2(edgeContrast(box, {rect.left(), rect.center().y(), 2, 1}) >= NonTextContrast, name);
        }
        auto* option = control<QRadioButton>(QStringLiteral("Option1(1)"));
        const QRect circle = indicator(option, QStyle::SE_RadioButtonIndicator);
        // The circle touches the left side of its rectangle only at mid-height, so the strip has
        // to lie on the centre row.
        QVERIFY(edgeContrast(option, {circle.left(), circle.center().y(), 3, 1}) >= NonTextContrast);
    }

    void copyAndCutStillWork()
    {
        auto* weight = field(QStringLiteral("Text1"));
        tabTo(weight);
        // Tab has selected the whole text, which is what copy and cut work on. Copying leaves the
        // field as it is, cutting empties it, and pasting fills it again.
        QTest::keyClick(weight, Qt::Key_C, Qt::ControlModifier);
        QTRY_COMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("75"));
        QTest::keyClick(weight, Qt::Key_X, Qt::ControlModifier);
        QCOMPARE(weight->text(), QString());
        QTest::keyClick(weight, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(weight->text(), QStringLiteral("75"));
    }

    void droppedTextFollowsTheTypingRule()
    {
        auto* volume = field(QStringLiteral("Text2(3)"));
        // Plays a whole drag: the enter event first, as the platform sends it, then the drop.
        // Neither event owns the mime data, so it has to outlive both calls.
        const auto drop = [volume](const QString& text) {
            QMimeData mime;
            mime.setText(text);
            const QPointF at(volume->width() / 2.0, volume->height() / 2.0);
            QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, &mime, Qt::LeftButton, {});
            QApplication::sendEvent(volume, &enter);
            QDropEvent dropEvent(at, Qt::CopyAction, &mime, Qt::LeftButton, {});
            QApplication::sendEvent(volume, &dropEvent);
        };
        drop(QStringLiteral("-20"));
        QCOMPARE(volume->text(), QStringLiteral("0"));
        // Text with any unfit character is refused as a whole: the "12" is not picked out of it,
        // and the field keeps its "0".
        drop(QStringLiteral("12ab"));
        QCOMPARE(volume->text(), QStringLiteral("0"));
        drop(QStringLiteral("5"));
        // The digit goes in where the drop point falls, before or after the "0", which depends on
        // the font's width; either result is right.
        QVERIFY(volume->text() == QStringLiteral("50") || volume->text() == QStringLiteral("05"));
    }

    void commandsEndOrDoNothing()
    {
        // The help command comes first, while the count is still 0, so a request to end that it
        // caused could not be mistaken for the one from the next command.
        command(QStringLiteral("mn_hilfe_prog"))->trigger();
        QCOMPARE(endRequests, 0);
        QVERIFY(messages.isEmpty());
        QVERIFY(form->isVisible());

        command(QStringLiteral("mn_ende"))->trigger();
        QCOMPARE(endRequests, 1);
        QVERIFY(messages.isEmpty());
    }

    void closeBoxClosesTheWindow()
    {
        QVERIFY(form->close());
        QVERIFY(!form->isVisible());
    }

    void everyCaptionFitsItsBox()
    {
        const QStringList misfits = captionsThatDoNotFit(form->centralWidget());
        // All misfits are joined into the failure message, one to a line, so a single run shows
        // every caption that needs room.
        QVERIFY2(misfits.isEmpty(), qPrintable(misfits.join(u'\n')));
    }

    // The check above proves something only if it reports a caption too long for its box.
    void captionCheckNoticesACutCaption_data()
    {
        // One row for each kind of control that has a caption. They reach the three ways of
        // setting the text below: button, label and group box.
        QTest::addColumn<QString>("name");
        QTest::newRow("check box") << "Check1(0)";
        QTest::newRow("option") << "Option1(1)";
        QTest::newRow("label") << "Label1";
        QTest::newRow("frame") << "Frame3";
    }

    void captionCheckNoticesACutCaption()
    {
        QFETCH(QString, name);
        const QString tooLong = QStringLiteral("Bier, Weißbier, Radler und Malzbier");
        QWidget* w = control(name);
        // Check boxes and options are both QAbstractButtons and share this branch. A name that is
        // neither button nor label is taken to be a frame.
        if (auto* button = qobject_cast<QAbstractButton*>(w))
            button->setText(tooLong);
        else if (auto* label = qobject_cast<QLabel*>(w))
            label->setText(tooLong);
        else
            control<QGroupBox>(name)->setTitle(tooLong);

        const QStringList misfits = captionsThatDoNotFit(form->centralWidget());
        // Exactly one report is expected, so the check must find the cut caption and must not
        // blame its neighbours.
        QCOMPARE(misfits.size(), 1);
        // The space after the name makes sure that the whole name matches, not just the beginning
        // of a longer one.
        QVERIFY2(misfits.front().startsWith(name + u' '), qPrintable(misfits.front()));
    }

    void infoOpensModallyAndClosesWithEscape()
    {
        QStringList seen;
        bool checkBoxReacted = false;
        // Has to be set up before the command is triggered, because trigger() blocks while the
        // dialog is open, and the Escape sent from here is what ends it. The locals captured by
        // reference are still alive then.
        whenModalShows(this, [&](QWidget* dialog) {
            seen << dialog->windowTitle();
            // A click delivered the way the platform delivers it, so modality applies.
            auto* beer = control<QCheckBox>(QStringLiteral("Check1(0)"));
            QTest::mouseClick(form->windowHandle(), Qt::LeftButton, {},
                              beer->mapTo(form.get(), QPoint(6, beer->height() / 2)));
            // The result is only noted here and checked after the dialog has closed: a failing
            // check macro would return from the lambda before Escape is sent, and the dialog would
            // stay open.
            checkBoxReacted = beer->isChecked();
            QTest::keyClick(dialog, Qt::Key_Escape);
        });
        command(QStringLiteral("mn_info"))->trigger(); // returns once the dialog is closed
        QCOMPARE(seen, QStringList{QStringLiteral("Velmuran-Info")});
        QVERIFY2(!checkBoxReacted, "the main window took input while the dialog was open");
        QVERIFY(!QApplication::activeModalWidget());
        // The closed dialog must also be gone from the window's children, or each opening would
        // leave another one behind.
        QVERIFY(form->findChildren<QDialog*>().isEmpty());
    }
};

// The class is declared in a source file, so the code moc generates for its Q_OBJECT has to be
// included after it, as done below.
VELMURAN_WINDOW_TEST_MAIN(Form1Test)

#include "form1_window_test.moc"
