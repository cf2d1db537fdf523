#pragma once

#include "web/dom/dom.hpp"

#include <string_view>

namespace velmuran::web {

// Writes a caption into an element, its access key ("&Berechnen") underlined, as a toolkit draws
// a label or a menu entry.
void WriteCaption(Node node, std::u16string_view caption);

} // namespace velmuran::web
