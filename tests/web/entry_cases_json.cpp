// Writes the tables every front end's tests share as JSON for the browser tests, so that the page
// is driven through the very tables the core and the desktop windows are: the entry cases
// (tests/support/entry_cases.hpp) and the tab stops (tests/support/tab_stops.hpp), each control
// by its element id, the object name of its row; and the estimate's messages in the core's words
// (core/estimate/estimate.hpp). Run under node at build time.
#include "core/estimate/estimate.hpp"
#include "core/ui/form1_design.hpp"
#include "tests/support/entry_cases.hpp"
#include "tests/support/tab_stops.hpp"
#include "core/text/utf8.hpp"

#include <cstdio>
#include <string>
#include <string_view>

namespace {

// A JSON string of UTF-16 text, written as UTF-8; control characters as \u escapes.
std::string json(std::u16string_view text)
{
    std::string out = "\"";
    for (const char16_t unit : text) {
        if (unit == u'"' || unit == u'\\') {
            out += '\\';
            out += static_cast<char>(unit);
        } else if (unit < 0x20) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned>(unit));
            out += escaped;
        } else {
            out += velmuran::ToUtf8(std::u16string_view(&unit, 1));
        }
    }
    return out + "\"";
}

std::string json(std::string_view text) { return json(std::u16string(text.begin(), text.end())); }

} // namespace

// em++ builds without exception catching: a throw (of the strings' allocations) ends the program
// where it is thrown, and a catch here would never run.
int main() // NOLINT(bugprone-exception-escape)
{
    using namespace velmuran;
    using testing::EntryAction;
    using testing::EntryStart;
    std::string out = "{\"entryCases\": [\n";
    for (const auto& c : testing::EntryCases) {
        out += "  {\"name\": " + json(c.name) + ", \"field\": " + json(form1::RowOf(c.field).name) + ", \"start\": "
               + json(c.start) + ", \"entry\": " + (c.entry == EntryStart::Tab ? "\"Tab\"" : "\"TabThenEnd\"")
               + ", \"action\": " + (c.action == EntryAction::Type ? "\"Type\"" : "\"Paste\"")
               + ", \"input\": " + json(c.input) + ", \"leave\": " + (c.leave ? "true" : "false")
               + ", \"expected\": " + json(c.expected) + "},\n";
    }
    out.erase(out.size() - 2, 1); // the last comma
    out += "],\n\"tabStops\": [";
    for (const auto stop : testing::TabStops)
        out += json(form1::RowOf(stop).name) + (stop == testing::TabStops.back() ? "" : ", ");
    out += "],\n\"estimateMessage\": {\"prefix\": " + json(ResultPrefix) + ", \"suffix\": " + json(ResultSuffix)
           + "},\n\"weightPrompt\": " + json(WeightPrompt) + "}\n";
    std::fputs(out.c_str(), stdout);
    return 0;
}
