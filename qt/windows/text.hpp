#pragma once

#include <QString>

#include <string>
#include <string_view>

namespace velmuran::qt {

// The core keeps names in UTF-8 and texts in UTF-16; these bring them to Qt.
inline QString QtName(std::string_view name)
{
    return QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
}

inline QString QtText(std::u16string_view text) { return QStringView(text).toString(); }

} // namespace velmuran::qt
