/*
 * Implements file search with QDir, program start with QProcess, and messages through the function
 * given at construction.
 */
#include "qt_sys_info_host.hpp"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QString>
#include <QStringList>

#include <utility>

namespace velmuran {

QtSysInfoHost::QtSysInfoHost(ShowMessageFunction showMessage) : showMessage_(std::move(showMessage)) {}

std::u16string QtSysInfoHost::FindFile(const std::u16string& path)
{
    const QFileInfo pattern(QString::fromStdU16String(path));
    // A path ending in a slash has no name part, so there is nothing to match.
    if (pattern.fileName().isEmpty())
        return {};
    // Sorting by name makes the choice among several matches repeatable. The result is the bare
    // file name, without its folder.
    const QStringList matches = QDir(pattern.path()).entryList(
        {pattern.fileName()}, QDir::Files | QDir::CaseSensitive, QDir::Name);
    return matches.isEmpty() ? std::u16string() : matches.first().toStdU16String();
}

bool QtSysInfoHost::LaunchProgram(const std::u16string& path)
{
    if (path.empty())
        return false;
    // The program itself, not a shell command line: nothing in the path is interpreted.
    return QProcess::startDetached(QString::fromStdU16String(path), {});
}

void QtSysInfoHost::ShowMessage(const std::u16string& prompt)
{
    showMessage_(prompt);
}

} // namespace velmuran
