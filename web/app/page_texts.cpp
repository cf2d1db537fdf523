// Prints the page's texts that must stand in its HTML before any script runs, one a line as
// NAME=text: the line a browser without scripts shows, the message of a page that cannot start
// its program (which must not need the program), and the line under the window. Run under node
// while the site is built (web/tools/index_page.cmake), so that each text is kept in one place,
// web/windows/web_texts.hpp.
#include "core/text/utf8.hpp"
#include "web/windows/web_texts.hpp"

#include <cstdio>
#include <string>
#include <string_view>

namespace {

void print(std::string_view name, std::u16string_view text)
{
    // Texts are plain: what HTML would read as markup is written as a character reference.
    std::string html;
    for (const char c : velmuran::ToUtf8(text)) {
        if (c == '&')
            html += "&amp;";
        else if (c == '<')
            html += "&lt;";
        else
            html += c;
    }
    std::printf("%.*s=%s\n", static_cast<int>(name.size()), name.data(), html.c_str());
}

} // namespace

int main()
{
    using namespace velmuran::web::texts;
    print("NOSCRIPT", NoScript);
    print("STARTUP_FAILED", StartupFailed);
    print("TRY_AGAIN", TryAgain);
    print("ROUGH_ESTIMATE", RoughEstimate);
    return 0;
}
