#include "qt/sysinfo/path_locator.hpp"

#include "core/sysinfo/sys_info.hpp"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <QTemporaryDir>
#include <QThread>

#include <optional>
#include <string>

namespace velmuran::qt {
namespace {

const QString Unavailable = QStringLiteral("System-Informationen sind augenblicklich nicht verfügbar.");

// What the info dialog does for the policy: start the program through Qt, record the message.
class LaunchingHost : public SysInfoHost {
public:
    bool LaunchProgram(const std::u16string& path) override
    {
        return qt::LaunchProgram(QString::fromStdU16String(path));
    }
    void ShowMessage(const std::u16string& prompt) override { messages << QString::fromStdU16String(prompt); }

    QStringList messages;
};

// The program found, as text; empty when there is none.
QString located()
{
    PathLocator locator;
    const std::optional<std::u16string> path = locator.Locate();
    return path ? QString::fromStdU16String(*path) : QString();
}

// A PATH of its own, made of empty folders in a temporary directory, restored afterwards.
class OnOwnPath : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        savedPath = qgetenv("PATH");
        usePath({"first", "second"});
    }
    void TearDown() override { qputenv("PATH", savedPath); }

    [[nodiscard]] QString folder(const QString& name) const { return dir.filePath(name); }

    // PATH made of these folders below the temporary directory, created as needed.
    void usePath(const QStringList& folders)
    {
        QStringList path;
        for (const QString& name : folders) {
            ASSERT_TRUE(QDir(dir.path()).mkpath(name));
            path << folder(name);
        }
        qputenv("PATH", QFile::encodeName(path.join(u':')));
    }

    // A program that leaves "<its path>.started" behind when it runs.
    QString addProgram(const QString& folderName, const QString& name, const QByteArray& script = {},
                       bool executable = true)
    {
        EXPECT_TRUE(QDir(dir.path()).mkpath(folderName));
        QString path = folder(folderName) + '/' + name;
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(script.isEmpty() ? QByteArray("#!/bin/sh\necho started > \"$0.started\"\n") : script);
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
        while (!QFileInfo::exists(program + ".started")) {
            if (deadline.hasExpired())
                return false;
            QThread::msleep(20);
        }
        return true;
    }

    // The button's action: the core's one policy over this locator, as the info dialog runs it.
    void pressButton() { StartSysInfo(locator, host); }

    QTemporaryDir dir;
    QByteArray savedPath;
    PathLocator locator;
    LaunchingHost host;
};

TEST_F(OnOwnPath, FindsTheFirstProgramOfTheListThatCanRun)
{
    addProgram("first", "hardinfo2", {}, false); // not executable: skipped
    addProgram("first", "lshw-gtk");
    const QString kinfocenter = addProgram("second", "kinfocenter");

    EXPECT_EQ(located(), kinfocenter);
}

TEST_F(OnOwnPath, FindsNothingWhenNoneIsInstalled)
{
    addProgram("first", "msinfo32");
    EXPECT_EQ(PathLocator().Locate(), std::nullopt);
}

// The list's order decides, not the order of PATH: with all five installed and the preferred
// one furthest back on PATH, each is chosen while those before it in the list are missing.
TEST_F(OnOwnPath, PreferenceFollowsTheListWhereverPathPutsThem)
{
    const QStringList preference = {"hardinfo2", "hardinfo", "kinfocenter", "cpu-x", "lshw-gtk"};
    QStringList programs;
    for (qsizetype i = 0; i < preference.size(); ++i)
        programs << addProgram(QStringLiteral("folder%1").arg(preference.size() - i), preference[i]);
    usePath({"folder1", "folder2", "folder3", "folder4", "folder5"});

    for (const QString& program : programs) {
        EXPECT_EQ(located(), program);
        ASSERT_TRUE(QFile::remove(program));
    }
    EXPECT_EQ(located(), QString());
}

TEST_F(OnOwnPath, TheButtonStartsTheProgramFound)
{
    const QString program = addProgram("second", "cpu-x");
    pressButton();
    EXPECT_TRUE(ran(program));
    EXPECT_TRUE(host.messages.isEmpty());
}

// Home folders under Polish or Russian user names, folders with blanks, deep trees: the path
// reaches the system as the file system holds it.
TEST_F(OnOwnPath, TheButtonStartsTheProgramFromAnyFolderName)
{
    const QString deep =
        QStringLiteral("Tiefer Ordner mit einem recht langen Namen, der sich wiederholt/").repeated(12);
    const QStringList folders = {
        QStringLiteral("Programy użytkownika Łukasz Żółć/Программы Пользователя/bin"),
        QStringLiteral("with  two blanks and a 'quote'"),
        deep + QStringLiteral("ąęśćźńół ёжик"),
    };
    for (const QString& name : folders) {
        SCOPED_TRACE(name.toStdString());
        usePath({name});
        const QString program = addProgram(name, "hardinfo");
        ASSERT_EQ(located(), program);
        host.messages.clear();
        pressButton();
        EXPECT_TRUE(ran(program));
        EXPECT_TRUE(host.messages.isEmpty());
    }
    EXPECT_GT(folder(folders.back()).toUtf8().size(), 800);
}

TEST_F(OnOwnPath, TheButtonShowsTheMessageWhenNoProgramIsFound)
{
    pressButton();
    EXPECT_EQ(host.messages, QStringList{Unavailable});
}

// Looked up at each press: a program installed after the first press is found by the second.
TEST_F(OnOwnPath, EachPressLooksAgain)
{
    pressButton();
    EXPECT_EQ(host.messages, QStringList{Unavailable});
    const QString program = addProgram("second", "kinfocenter");
    pressButton();
    EXPECT_TRUE(ran(program));
    EXPECT_EQ(host.messages.size(), 1);
}

TEST_F(OnOwnPath, TheButtonShowsTheMessageWhenTheProgramCannotStart)
{
    const QString program = addProgram("first", "hardinfo", "#!/nonexistent/interpreter\n");
    pressButton();
    EXPECT_EQ(host.messages, QStringList{Unavailable});
    EXPECT_FALSE(QFileInfo::exists(program + ".started"));
}

TEST(LaunchProgram, LaunchingNothingFails)
{
    EXPECT_FALSE(LaunchProgram(QString()));
    EXPECT_FALSE(LaunchProgram(QStringLiteral("/nonexistent/program")));
}

} // namespace
} // namespace velmuran::qt

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
