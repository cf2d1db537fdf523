// Runs the launcher against the real registry for the end-to-end tests, which set up the keys.
//   sysinfo_probe start                 press the button; a message is printed, not shown
//   sysinfo_probe get <key> <value>     read one machine-wide value and print the outcome
//   sysinfo_probe codepage              print the ANSI code page the registry functions speak
#include "core/sysinfo/registry_locator.hpp"
#include "core/sysinfo/sys_info.hpp"
#include "win32/sysinfo/program_start.hpp"
#include "win32/sysinfo/windows_file_finder.hpp"
#include "core/text/utf8.hpp"
#include "win32/sysinfo/windows_registry.hpp"

#include <windows.h>

#include <cstdio>
#include <stdexcept>
#include <string>
#include <string_view>

namespace {

// A zero character comes out as "\0": the shell that reads the output drops zero bytes.
std::string utf8(const std::u16string& text)
{
    std::string bytes;
    for (const char16_t c : text)
        bytes += c == 0 ? std::string("\\0") : velmuran::ToUtf8(std::u16string_view(&c, 1));
    return bytes;
}

std::u16string fromAscii(std::string_view text) { return {text.begin(), text.end()}; }

void print(const std::string& line)
{
    std::fwrite(line.data(), 1, line.size(), stdout);
    std::fputc('\n', stdout);
}

// Starts programs as the info dialog does; prints its message instead of showing it.
class PrintingHost final : public velmuran::SysInfoHost {
public:
    bool LaunchProgram(const std::u16string& path) override { return velmuran::win32::StartProgram(path); }
    void ShowMessage(const std::u16string& prompt) override { print("message: " + utf8(prompt)); }
};

int start()
{
    // The locator the button gets.
    velmuran::win32::WindowsRegistry registry;
    velmuran::win32::WindowsFileFinder files;
    velmuran::RegistryLocator locator(registry, files);
    PrintingHost host;
    velmuran::StartSysInfo(locator, host);
    return 0;
}

int get(std::string_view key, std::string_view value)
{
    velmuran::win32::WindowsRegistry registry;
    try {
        std::u16string text; // empty, as the button passes it
        const bool read =
            velmuran::GetKeyValue(registry, velmuran::LocalMachineKey, fromAscii(key), fromAscii(value), text);
        print(std::string(read ? "read: " : "not read: ") + utf8(text));
    } catch (const std::out_of_range&) {
        print("abandoned");
    }
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    const std::string_view command = argc > 1 ? argv[1] : "";
    if (command == "start" && argc == 2)
        return start();
    if (command == "get" && argc == 4)
        return get(argv[2], argv[3]);
    if (command == "codepage" && argc == 2) {
        print("code page: " + std::to_string(GetACP()));
        return 0;
    }
    std::fputs("usage: sysinfo_probe start | get <key> <value> | codepage\n", stderr);
    return 2;
}
