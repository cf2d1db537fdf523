#include "qt/app/modal_focus.hpp"
#include "qt/windows/form1_window.hpp"
#include "tests/qt/window_test_support.hpp"

#include <QAction>
#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <memory>

using namespace velmuran::qt;

// The message box of a real main window, as the program shows it, keeps the keyboard when the
// window it blocks is activated, as a click on that window does under Wayland. Where the
// compositor may refuse to activate it (native Wayland), the box is mapped anew instead.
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

    void recallByPlatform_data()
    {
        QTest::addColumn<QString>("platform");
        QTest::addColumn<KeyboardRecall>("recall");
        QTest::newRow("Wayland") << QStringLiteral("wayland") << KeyboardRecall::MapAgain;
        QTest::newRow("Wayland with EGL") << QStringLiteral("wayland-egl") << KeyboardRecall::MapAgain;
        QTest::newRow("X11 and XWayland") << QStringLiteral("xcb") << KeyboardRecall::Activate;
        QTest::newRow("offscreen") << QStringLiteral("offscreen") << KeyboardRecall::Activate;
    }

    void recallByPlatform()
    {
        QFETCH(QString, platform);
        QFETCH(KeyboardRecall, recall);
        QCOMPARE(KeyboardRecallOn(platform), recall);
    }

    // Mapped anew, the box is still the open, modal message box the program waits on, has the
    // keyboard again and answers it: Return presses its default button, Esc its escape button.
    void boxMappedAgainStaysOpenAndAnswersKeys_data()
    {
        QTest::addColumn<int>("key");
        QTest::newRow("Return") << int(Qt::Key_Return);
        QTest::newRow("Esc") << int(Qt::Key_Escape);
    }

    void boxMappedAgainStaysOpenAndAnswersKeys()
    {
        QFETCH(int, key);
        auto form = std::make_unique<Form1Window>();
        form->show();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));

        // In steps on a timer, so that the program's wait on the box runs in between: had mapping
        // the box anew closed it, that wait would end before the key.
        QList<bool> visibility;
        bool mappedAgain = false;
        bool stillModal = false;
        bool pressedOk = false;
        QPointer<QMessageBox> box;
        QTimer steps;
        const QDeadlineTimer deadline(10000);
        connect(&steps, &QTimer::timeout, this, [&] {
            if (deadline.hasExpired()) {
                steps.stop();
                if (QApplication::activeModalWidget())
                    QApplication::activeModalWidget()->close();
            } else if (!box) {
                box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                if (!box || !box->windowHandle()->isActive())
                    return;
                connect(box->windowHandle(), &QWindow::visibleChanged, this,
                        [&](bool visible) { visibility << visible; });
                RecallKeyboard(box->windowHandle(), KeyboardRecall::MapAgain);
                mappedAgain = true;
            } else if (box->windowHandle()->isActive()) {
                steps.stop();
                stillModal = box->isVisible() && QApplication::activeModalWidget() == box
                             && QGuiApplication::modalWindow() == box->windowHandle();
                QTest::keyClick(QGuiApplication::focusWindow(), static_cast<Qt::Key>(key));
                pressedOk = !box->isVisible() && box->clickedButton() == box->button(QMessageBox::Ok);
            }
        });
        steps.start(10);
        form->findChild<QAction*>(QStringLiteral("mn_berechnen"))->trigger(); // returns once the box is closed
        QVERIFY(mappedAgain);
        QCOMPARE(visibility.mid(0, 2), QList<bool>({false, true}));
        QVERIFY2(stillModal, "mapping the box anew closed it or ended its modality");
        QVERIFY2(pressedOk, "the box mapped anew did not get the keyboard or did not answer the key");
    }
};

VELMURAN_WINDOW_TEST_MAIN(ModalFocusTest)

#include "modal_focus_test.moc"
