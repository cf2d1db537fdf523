#pragma once

#include "services.hpp"

#include <QApplication>
#include <QStringList>
#include <QTest>

// Host services that record what the windows ask for instead of showing a box or ending the
// program, so a test can read the prompt without a nested event loop.
inline velmuran::HostServices recordingServices(QStringList& messages, int& endRequests)
{
    velmuran::HostServices services;
    services.showMessage = [&messages](QWidget*, const QString& prompt) { messages << prompt; };
    services.endProgram = [&endRequests] { ++endRequests; };
    return services;
}

// Window tests run as the program does: Fusion style, and German number settings unless the
// run names others.
#define VELMURAN_WINDOW_TEST_MAIN(TestClass)                                                       \
    int main(int argc, char* argv[])                                                               \
    {                                                                                              \
        if (qEnvironmentVariableIsEmpty("LC_ALL"))                                                 \
            qputenv("LC_ALL", "de_DE.UTF-8");                                                      \
        QApplication app(argc, argv);                                                              \
        QApplication::setStyle(QStringLiteral("Fusion"));                                          \
        TestClass test;                                                                            \
        return QTest::qExec(&test, argc, argv);                                                    \
    }
