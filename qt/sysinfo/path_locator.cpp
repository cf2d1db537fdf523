#include "qt/sysinfo/path_locator.hpp"

#include <QProcess>
#include <QStandardPaths>

#include <array>

namespace velmuran::qt {

std::optional<std::u16string> PathLocator::Locate()
{
    // Most thorough first; lshw-gtk last because it needs root to show much.
    constexpr std::array candidates{u"hardinfo2", u"hardinfo", u"kinfocenter", u"cpu-x", u"lshw-gtk"};
    for (const char16_t* name : candidates) {
        const QString path = QStandardPaths::findExecutable(QString::fromUtf16(name));
        if (!path.isEmpty())
            return path.toStdU16String();
    }
    return std::nullopt;
}

bool LaunchProgram(const QString& path)
{
    // The path goes to the system as it is (Qt encodes file names as UTF-8), as the program's
    // own name and not as a command line, so blanks and any letters in it are taken literally.
    return !path.isEmpty() && QProcess::startDetached(path, {});
}

} // namespace velmuran::qt
