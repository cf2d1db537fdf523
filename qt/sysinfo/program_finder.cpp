#include "program_finder.hpp"

#include <QStandardPaths>
#include <QString>

#include <array>

namespace velmuran {

std::u16string FindSysInfoProgram()
{
    // Most thorough first; lshw-gtk last because it needs root to show much.
    constexpr std::array candidates{u"hardinfo2", u"hardinfo", u"kinfocenter", u"cpu-x", u"lshw-gtk"};
    for (const char16_t* name : candidates) {
        const QString path = QStandardPaths::findExecutable(QString::fromUtf16(name));
        if (!path.isEmpty())
            return path.toStdU16String();
    }
    return {};
}

} // namespace velmuran
