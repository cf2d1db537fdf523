/*
 * Prints facts read from a program file without running it, one per line. The version block comes
 * first, through its own API and buffer; then the file is mapped as data, and the icon and
 * manifest are read straight from that mapping. A missing version block or an unmappable file ends
 * the report with false, while a missing icon, string or manifest setting only shows in its line.
 */
#include "tests/win32/e2e/resource_report.hpp"

#include "tests/win32/e2e/text_out.hpp"

#include <windows.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace velmuran_e2e {
namespace {

// Each DWORD packs two 16-bit parts, the higher first: 0x00010002 and 0x00030004 give 1.2.3.4.
std::wstring FourPart(DWORD high, DWORD low)
{
    return std::to_wstring(HIWORD(high)) + L"." + std::to_wstring(LOWORD(high)) + L"." + std::to_wstring(HIWORD(low))
           + L"." + std::to_wstring(LOWORD(low));
}

// Through version.dll, the way Explorer's properties page reads it.
bool PrintVersion(const std::wstring& program)
{
    const DWORD size = GetFileVersionInfoSizeW(program.c_str(), nullptr);
    std::vector<std::byte> data(size);
    if (!size || !GetFileVersionInfoW(program.c_str(), 0, size, data.data()))
        return false;
    // VerQueryValueW hands out pointers into data, so the buffer must outlive every use of them.
    VS_FIXEDFILEINFO* fixed = nullptr;
    UINT length = 0;
    if (!VerQueryValueW(data.data(), L"\\", reinterpret_cast<void**>(&fixed), &length))
        return false;
    Print(L"FILEVERSION " + FourPart(fixed->dwFileVersionMS, fixed->dwFileVersionLS));
    Print(L"PRODUCTVERSION " + FourPart(fixed->dwProductVersionMS, fixed->dwProductVersionLS));

    struct Translation {
        WORD language;
        WORD codePage;
    }* translation = nullptr;
    // The strings are filed under a language and code page, so without at least one such pair they
    // cannot be looked up. Only the first pair is used.
    if (!VerQueryValueW(data.data(), L"\\VarFileInfo\\Translation", reinterpret_cast<void**>(&translation), &length)
        || length < sizeof(Translation))
        return false;
    wchar_t block[32];
    // Language 0x0407 with code page 0x04B0 gives \StringFileInfo\040704b0\, 25 characters. The
    // prefix takes 16 of them, so substr(16, 8) below picks out 040704b0.
    wsprintfW(block, L"\\StringFileInfo\\%04x%04x\\", translation->language, translation->codePage);
    Print(L"translation: " + std::wstring(block).substr(16, 8));
    for (const wchar_t* name : {L"ProductName", L"ProductVersion", L"FileVersion", L"FileDescription",
                                L"OriginalFilename", L"CompanyName", L"LegalCopyright"}) {
        wchar_t* value = nullptr;
        const bool found = VerQueryValueW(data.data(), (block + std::wstring(name)).c_str(),
                                          reinterpret_cast<void**>(&value), &length);
        Print(std::wstring(name) + L": " + (found && value ? value : L"(none)"));
    }
    return true;
}

#pragma pack(push, 2)
// Laid out as in the resource, 14 bytes an entry. Default alignment would pad it to 16, and every
// entry after the first would be read from the wrong place.
struct GroupIconEntry {
    BYTE width;
    BYTE height;
    BYTE colours;
    BYTE reserved;
    WORD planes;
    WORD bitCount;
    DWORD bytes;
    WORD id;
};
struct GroupIconHeader {
    WORD reserved;
    WORD type;
    WORD count;
};
#pragma pack(pop)

// The view points into the mapped module and is valid only until FreeLibrary; it is empty when the
// resource does not exist.
std::string_view ResourceBytes(HMODULE module, const wchar_t* type, int id)
{
    const HRSRC found = FindResourceW(module, MAKEINTRESOURCEW(id), type);
    const HGLOBAL loaded = found ? LoadResource(module, found) : nullptr;
    if (!loaded)
        return {};
    return {static_cast<const char*>(LockResource(loaded)), SizeofResource(module, found)};
}

// The sizes in the program's icon, the one LoadIconW(instance, MAKEINTRESOURCEW(1)) gives.
void PrintIcon(HMODULE module)
{
    const std::string_view group = ResourceBytes(module, RT_GROUP_ICON, 1);
    std::wstring line = L"icon 1:";
    if (group.size() >= sizeof(GroupIconHeader)) {
        const auto* header = reinterpret_cast<const GroupIconHeader*>(group.data());
        const auto* entries = reinterpret_cast<const GroupIconEntry*>(group.data() + sizeof(GroupIconHeader));
        // The count comes from the file, so the loop also stops at the last entry that fits whole:
        // one entry needs 6 + 14 = 20 bytes. A side of 256 does not fit a BYTE and is stored as 0.
        for (WORD i = 0;
             i < header->count && sizeof(GroupIconHeader) + (i + 1u) * sizeof(GroupIconEntry) <= group.size(); ++i)
            line += L" " + std::to_wstring(entries[i].width ? entries[i].width : 256) + L"x"
                    + std::to_wstring(entries[i].height ? entries[i].height : 256) + L"x"
                    + std::to_wstring(entries[i].bitCount);
    }
    Print(line);
}

// The settings the manifest asks of Windows, as the facts a reader checks.
void PrintManifest(HMODULE module)
{
    const std::string_view manifest = ResourceBytes(module, RT_MANIFEST, 1);
    const struct {
        const char* fact;
        const char* text;
    } facts[] = {
        {"common controls 6", R"(name="Microsoft.Windows.Common-Controls" version="6.0.0.0")"},
        {"per-monitor DPI v2", ">PerMonitorV2"},
        {"per-monitor DPI fallback", ">true/pm</dpiAware>"},
        {"as invoker", R"(level="asInvoker")"},
        {"Windows 10 and 11", "{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}"},
    };
    // This is a plain text search, not XML parsing: the same setting with other spacing or
    // attribute order prints "no", and so does each fact when there is no manifest.
    for (const auto& f : facts)
        Print(L"manifest: " + std::wstring(f.fact, f.fact + std::char_traits<char>::length(f.fact))
              + (manifest.find(f.text) != std::string_view::npos ? L" yes" : L" no"));
}

} // namespace

bool PrintResources(const std::wstring& program)
{
    if (!PrintVersion(program))
        return false;
    // Mapped as data, the file's resources can be read while none of its code runs.
    const HMODULE module =
        LoadLibraryExW(program.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
    if (!module)
        return false;
    PrintIcon(module);
    PrintManifest(module);
    FreeLibrary(module);
    return true;
}

} // namespace velmuran_e2e
