// With a global menu on the session bus, Qt takes a window's menu bar out of the window and
// exports only entries that have a menu of their own. "Berechnen" stands on the bar as a
// command, so it would be gone; the main window keeps its bar. Runs on X with a session bus of
// its own, where this process takes the global menu's name.
#include "qt/windows/form1_window.hpp"
#include "qt/windows/text.hpp"
#include "tests/qt/window_test_support.hpp"
#include "tests/support/estimate_message.hpp"

#include <QAction>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QMenuBar>
#include <QTest>

#include <memory>

using namespace velmuran;
using namespace velmuran::qt;

class NativeMenuBarTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QDBusConnection bus = QDBusConnection::sessionBus();
        QVERIFY2(bus.isConnected(), "no session bus; run under dbus-run-session");
        QVERIFY(bus.registerService(QStringLiteral("com.canonical.AppMenu.Registrar")));
        // Qt would use the global menu for a bar that does not say otherwise.
        QMenuBar plain;
        QVERIFY2(plain.isNativeMenuBar(), "Qt offers no native menu bar here; the check below would prove nothing");
    }

    void berechnenStaysReachableInTheWindow()
    {
        QStringList messages;
        int endRequests = 0;
        Form1Window form(recordingServices(messages, endRequests));
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));

        QMenuBar* bar = form.menuBar();
        QVERIFY(!bar->isNativeMenuBar());
        QVERIFY(bar->isVisible());
        QVERIFY(bar->height() > 0);
        QVERIFY(form.rect().contains(bar->geometry()));

        // Found by its caption, as the user sees it, and clicked where it is drawn.
        QAction* berechnen = nullptr;
        for (QAction* entry : bar->actions()) {
            if (entry->text() == QStringLiteral("&Berechnen"))
                berechnen = entry;
        }
        QVERIFY(berechnen);
        const QRect place = bar->actionGeometry(berechnen);
        QVERIFY(!place.isEmpty() && bar->rect().contains(place));
        QTest::mouseClick(bar, Qt::LeftButton, {}, place.center());
        QTRY_COMPARE(messages, QStringList{QtText(velmuran::testing::EstimateMessage(u"0,00"))});
    }
};

VELMURAN_WINDOW_TEST_MAIN(NativeMenuBarTest)

#include "native_menu_bar_test.moc"
