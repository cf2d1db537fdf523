#pragma once

#include "qt/app/application.hpp"
#include "qt/windows/services.hpp"

#include <QApplication>
#include <QClipboard>
#include <QDeadlineTimer>
#include <QStringList>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

// Host services that record what the windows ask for instead of showing a box or ending the
// program, so a test can read the prompt without a nested event loop.
inline velmuran::qt::HostServices recordingServices(QStringList& messages, int& endRequests)
{
    velmuran::qt::HostServices services;
    services.showMessage = [&messages](QWidget*, const QString& prompt) { messages << prompt; };
    services.endProgram = [&endRequests] { ++endRequests; };
    return services;
}

// Makes `window` anew with recording host services (emptying what they recorded), shows it and
// waits until it is active: the start of every window test function.
template <typename Window>
void showRecorded(std::unique_ptr<Window>& window, QStringList& messages, int& endRequests)
{
    messages.clear();
    endRequests = 0;
    window = std::make_unique<Window>(recordingServices(messages, endRequests));
    window->show();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
}

// A named control of a window, or the test run stops: a renamed control must not read as a
// passing check on nothing.
template <typename T = QWidget>
T* findControl(const QObject* window, const QString& name)
{
    auto* found = window->findChild<T*>(name);
    if (!found)
        qFatal("no control %s", qPrintable(name));
    return found;
}

// Sets the clipboard and waits until it reads back; the clipboard is process-wide offscreen.
inline void setClipboard(const QString& text)
{
    QGuiApplication::clipboard()->setText(text);
    QTRY_COMPARE(QGuiApplication::clipboard()->text(), text);
}

// Runs `check` on the modal window once one is up, then closes it if the check did not, so
// that a failed check cannot leave the test hanging in the modal loop. Gives up after ten
// seconds; `owner` ends the wait with the test.
inline void whenModalShows(QObject* owner, const std::function<void(QWidget*)>& check)
{
    auto* poll = new QTimer(owner);
    const QDeadlineTimer deadline(10000);
    QObject::connect(poll, &QTimer::timeout, [poll, check, deadline] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal && !deadline.hasExpired())
            return;
        poll->stop();
        poll->deleteLater();
        if (!modal)
            return;
        check(modal);
        if (modal->isVisible())
            modal->close();
    });
    poll->start(10);
}

// Window tests run as the program does (the same application setup, Fusion style among it), with
// German number settings unless the run names others.
#define VELMURAN_WINDOW_TEST_MAIN(TestClass)                                                                           \
    int main(int argc, char* argv[])                                                                                   \
    {                                                                                                                  \
        if (qEnvironmentVariableIsEmpty("LC_ALL"))                                                                     \
            qputenv("LC_ALL", "de_DE.UTF-8");                                                                          \
        QApplication app(argc, argv);                                                                                  \
        velmuran::qt::PrepareApplication();                                                                            \
        TestClass test;                                                                                                \
        return QTest::qExec(&test, argc, argv);                                                                        \
    }
