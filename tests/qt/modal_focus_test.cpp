#include "qt/windows/form1_window.hpp"
#include "tests/qt/window_test_support.hpp"

#include <QAction>
#include <QGuiApplication>
#include <QTest>
#include <QWindow>

#include <memory>

using namespace velmuran::qt;

// The message box of a real main window, as the program shows it, keeps the keyboard when the
// window it blocks is activated, as a click on that window does under Wayland.
class ModalFocusTest : public QObject {
    Q_OBJECT

private slots:
    void boxAnswersKeysAfterTheMainWindowIsActivated_data()
    {
        QTest::addColumn<int>("key");
        QTest::newRow("Return") << int(Qt::Key_Return);
        QTest::newRow("Esc") << int(Qt::Key_Escape);
    }

    void boxAnswersKeysAfterTheMainWindowIsActivated()
    {
        QFETCH(int, key);
        auto form = std::make_unique<Form1Window>(); // the real host services: a real message box
        form->show();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));

        bool mainWindowHadTheKeyboard = false;
        bool boxGotItBack = false;
        bool closedByKey = false;
        const auto watch = connect(qGuiApp, &QGuiApplication::focusWindowChanged, this, [&](const QWindow* window) {
            mainWindowHadTheKeyboard = mainWindowHadTheKeyboard || window == form->windowHandle();
        });
        whenModalShows(this, [&](QWidget* box) {
            QVERIFY(QTest::qWaitForWindowActive(box));
            // What a click on the blocked window does under Wayland: it gets the keyboard.
            form->windowHandle()->requestActivate();
            boxGotItBack = QTest::qWaitFor(
                [&] { return mainWindowHadTheKeyboard && QGuiApplication::focusWindow() == box->windowHandle(); });
            // The key goes where the platform sends it: to the window with the keyboard.
            QTest::keyClick(QGuiApplication::focusWindow(), static_cast<Qt::Key>(key));
            closedByKey = !box->isVisible();
        });
        form->findChild<QAction*>(QStringLiteral("mn_berechnen"))->trigger(); // returns once the box is closed
        disconnect(watch);
        QVERIFY(mainWindowHadTheKeyboard);
        QVERIFY2(boxGotItBack, "the keyboard stayed on the blocked main window");
        QVERIFY2(closedByKey, "the key did not reach the message box");
        QVERIFY(!QApplication::activeModalWidget());
    }
};

VELMURAN_WINDOW_TEST_MAIN(ModalFocusTest)

#include "modal_focus_test.moc"
