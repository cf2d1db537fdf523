/*
 * Runs the search for a system information program, and its launch, against real files and real
 * processes. The fixture points PATH at two empty temporary folders, and tests put small shell
 * scripts there under the names the search knows. A started script leaves a marker file beside
 * itself, while a failure arrives as text in the fixture's message list, so the two outcomes can
 * be told apart. The last tests use the Qt host directly, without the fixture or its PATH.
 */
#include "program_finder.hpp"
#include "qt_sys_info_host.hpp"
#include "sys_info.hpp"
#include "system_sys_info.hpp"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QThread>

#include <string>
#include <vector>

namespace velmuran {
namespace {

constexpr char16_t Unavailable[] = u"System-Informationen sind augenblicklich nicht verfügbar.";

// A PATH of its own, made of empty folders in a temporary directory, restored afterwards.
class OnOwnPath : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        // Has to come before the qputenv below, or TearDown would put the temporary folders back
        // instead of the real PATH.
        savedPath = qgetenv("PATH");
        ASSERT_TRUE(QDir(dir.path()).mkpath("first"));
        ASSERT_TRUE(QDir(dir.path()).mkpath("second"));
        qputenv("PATH", QFile::encodeName(folder("first") + ':' + folder("second")));
    }
    void TearDown() override { qputenv("PATH", savedPath); }

    [[nodiscard]] QString folder(const QString& name) const { return dir.filePath(name); }

    // A program that leaves "<its path>.started" behind when it runs.
    QString addProgram(const QString& folderName, const QString& name, const QByteArray& script = {},
                       bool executable = true)
    {
        QString path = folder(folderName) + '/' + name;
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        // The shell sets $0 to the script's own path, so the marker lands beside the program. The
        // interpreter is named by absolute path and echo is built into the shell, so the script
        // runs although PATH holds nothing but the test folders.
        file.write(script.isEmpty() ? QByteArray("#!/bin/sh\necho started > \"$0.started\"\n") : script);
        // Closing writes out the buffered script, and Linux refuses to execute a file that is
        // still open for writing.
        file.close();
        QFile::Permissions permissions = QFile::ReadOwner | QFile::WriteOwner;
        if (executable)
            permissions |= QFile::ExeOwner;
        EXPECT_TRUE(file.setPermissions(permissions));
        return path;
    }

    // The started program runs on its own; give it a moment to leave its mark.
    static bool ran(const QString& program)
    {
        const QDeadlineTimer deadline(10000);
        // Looks for the marker before the deadline, every 20 ms for up to ten seconds, so a quick
        // start costs little and a missing one ends in false rather than a hang.
        while (!QFileInfo::exists(program + ".started")) {
            if (deadline.hasExpired())
                return false;
            QThread::msleep(20);
        }
        return true;
    }

    void pressButton()
    {
        // Both objects die when this function returns, so the started program has to outlive the
        // host; the prompts survive because the callback stores them in the fixture.
        auto registry = MakeSystemRegistry();
        auto host = MakeSystemHost([this](const std::u16string& prompt) { messages.push_back(prompt); });
        StartSysInfo(*registry, *host);
    }

    QTemporaryDir dir;
    QByteArray savedPath;
    std::vector<std::u16string> messages;
};

TEST_F(OnOwnPath, FindsTheFirstProgramOfTheListThatCanRun)
{
    addProgram("first", "hardinfo2", {}, false); // not executable: skipped
    addProgram("first", "lshw-gtk");
    // This one lies in the later PATH folder, yet is expected to win over lshw-gtk in the first:
    // the order of the program list outranks the order of the folders.
    const QString kinfocenter = addProgram("second", "kinfocenter");

    EXPECT_EQ(FindSysInfoProgram(), kinfocenter.toStdU16String());
}

TEST_F(OnOwnPath, FindsNothingWhenNoneIsInstalled)
{
    // Executable and on the PATH, so the empty result shows that this name is not among those
    // searched for.
    addProgram("first", "msinfo32");
    EXPECT_EQ(FindSysInfoProgram(), u"");
}

TEST_F(OnOwnPath, TheButtonStartsTheProgramFound)
{
    // Placed in the second folder, so the search has to go on past the empty first one.
    const QString program = addProgram("second", "cpu-x");
    pressButton();
    EXPECT_TRUE(ran(program));
    EXPECT_TRUE(messages.empty());
}

TEST_F(OnOwnPath, TheButtonShowsTheMessageWhenNoProgramIsFound)
{
    pressButton();
    EXPECT_EQ(messages, std::vector<std::u16string>{Unavailable});
}

TEST_F(OnOwnPath, TheButtonShowsTheMessageWhenTheProgramCannotStart)
{
    // The file is executable and so gets found, but its interpreter does not exist. The message
    // therefore comes from the failed start, not from a failed search as in the test above.
    const QString program = addProgram("first", "hardinfo", "#!/nonexistent/interpreter\n");
    pressButton();
    EXPECT_EQ(messages, std::vector<std::u16string>{Unavailable});
    EXPECT_FALSE(QFileInfo::exists(program + ".started"));
}

TEST(QtSysInfoHost, FindFileNamesTheFirstMatchingFile)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // b.exe is created before a.exe, so the pattern below yielding a.exe cannot come from creation
    // order. Upper.EXE is there to show that a lookup in another case finds nothing.
    for (const char* name : {"b.exe", "a.exe", "Upper.EXE"}) {
        QFile file(dir.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    // A directory with a matching name must not count as a file.
    ASSERT_TRUE(QDir(dir.path()).mkdir("folder.exe"));

    QtSysInfoHost host([](const std::u16string&) {});
    const auto find = [&](const QString& name) { return host.FindFile(dir.filePath(name).toStdU16String()); };
    EXPECT_EQ(find("b.exe"), u"b.exe");
    EXPECT_EQ(find("*.exe"), u"a.exe");
    EXPECT_EQ(find("c.exe"), u"");
    EXPECT_EQ(find("upper.exe"), u"");
    EXPECT_EQ(find("folder.exe"), u"");
    EXPECT_EQ(host.FindFile(u""), u"");
}

TEST(QtSysInfoHost, LaunchingNothingFails)
{
    QtSysInfoHost host([](const std::u16string&) {});
    EXPECT_FALSE(host.LaunchProgram(u""));
    EXPECT_FALSE(host.LaunchProgram(u"/nonexistent/program"));
}

} // namespace
} // namespace velmuran

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
