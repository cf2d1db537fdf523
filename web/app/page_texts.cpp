// Prints the page's texts that must stand in its HTML, before any script runs: today the line a
// browser without scripts shows. Run under node while the site is built (web/index_page.cmake),
// so that the text is kept in one place, web/windows/web_texts.hpp.
#include "core/text/utf8.hpp"
#include "web/windows/web_texts.hpp"

#include <cstdio>

int main()
{
    // The text holds nothing HTML would read as markup.
    std::fputs(velmuran::ToUtf8(velmuran::web::texts::NoScript).c_str(), stdout);
    return 0;
}
