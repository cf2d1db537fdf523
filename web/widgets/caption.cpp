/*
 * Splits a caption at its first access-key marker, so that the text before it, an underlined
 * letter and the rest become the element's children.
 */
#include "web/widgets/caption.hpp"

#include <string>

namespace velmuran::web {

void WriteCaption(Node node, std::u16string_view caption)
{
    Clear(node);
    std::u16string run;
    bool marked = false;
    for (std::size_t i = 0; i < caption.size(); ++i) {
        // A last "&" marks nothing and stays as text; of several markers just the first
        // underlines.
        if (caption[i] == u'&' && i + 1 < caption.size()) {
            ++i; // the marker goes; "&&" leaves one "&"
            if (caption[i] != u'&' && !marked) {
                AppendText(node, run);
                run.clear();
                SetText(Create("u", node), caption.substr(i, 1));
                marked = true;
                continue;
            }
        }
        run += caption[i];
    }
    AppendText(node, run);
}

} // namespace velmuran::web
