#include "qt/sysinfo/sys_info_launcher.hpp"

#include "core/sysinfo/sys_info.hpp"

#include <QProcess>
#include <QStandardPaths>

#include <array>

namespace velmuran::qt {

QString FindSysInfoProgram()
{
    // Most thorough first; lshw-gtk last because it needs root to show much.
    constexpr std::array candidates{u"hardinfo2", u"hardinfo", u"kinfocenter", u"cpu-x", u"lshw-gtk"};
    for (const char16_t* name : candidates) {
        QString path = QStandardPaths::findExecutable(QString::fromUtf16(name));
        if (!path.isEmpty())
            return path;
    }
    return {};
}

bool LaunchProgram(const QString& path)
{
    // The path goes to the system as it is (Qt encodes file names as UTF-8), as the program's
    // own name and not as a command line, so blanks and any letters in it are taken literally.
    return !path.isEmpty() && QProcess::startDetached(path, {});
}

void LaunchSystemInformation(const std::function<void(const QString& prompt)>& showMessage)
{
    if (!LaunchProgram(FindSysInfoProgram()))
        showMessage(QStringView(SysInfoUnavailable).toString());
}

} // namespace velmuran::qt
