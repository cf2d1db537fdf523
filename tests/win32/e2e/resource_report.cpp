#include "tests/win32/e2e/resource_report.hpp"

#include "tests/win32/e2e/text_out.hpp"

#include <windows.h>

#include <algorithm>
#include <cstdint>
#include <span>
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
    if (!VerQueryValueW(data.data(), L"\\VarFileInfo\\Translation", reinterpret_cast<void**>(&translation), &length)
        || length < sizeof(Translation))
        return false;
    wchar_t block[32];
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
// An icon's directory entry in a resource, which names its picture by resource id...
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
// ... and in an .ico file, by where in the file it is.
struct FileIconEntry {
    BYTE width;
    BYTE height;
    BYTE colours;
    BYTE reserved;
    WORD planes;
    WORD bitCount;
    DWORD bytes;
    DWORD offset;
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

// One picture of an icon as its directory describes it, and its bytes.
struct IconPicture {
    int width = 0;
    int height = 0;
    int bitCount = 0;
    std::string_view bytes;
};

// The entries of an icon's directory, of either kind, that lie within its bytes.
template <typename Entry>
std::span<const Entry> Entries(std::string_view directory)
{
    if (directory.size() < sizeof(GroupIconHeader))
        return {};
    const auto* header = reinterpret_cast<const GroupIconHeader*>(directory.data());
    const std::size_t room = (directory.size() - sizeof(GroupIconHeader)) / sizeof(Entry);
    return {reinterpret_cast<const Entry*>(directory.data() + sizeof(GroupIconHeader)),
            std::min<std::size_t>(header->count, room)};
}

template <typename Entry>
IconPicture Described(const Entry& entry, std::string_view bytes)
{
    return {entry.width ? entry.width : 256, entry.height ? entry.height : 256, entry.bitCount, bytes};
}

// A picture's bytes are a PNG file or a bitmap without its file header.
const wchar_t* StoredAs(std::string_view bytes)
{
    constexpr std::string_view PngSignature = "\x89PNG\r\n\x1a\n";
    if (bytes.empty())
        return L"missing";
    return bytes.starts_with(PngSignature) ? L"png" : L"bmp";
}

// Each picture as its directory lists it, how it is stored, and the size Windows makes of it
// when it reads it on its own ("unreadable" when it cannot), as the shell does for each view:
//   icon 1: 16x16x32 bmp ... 256x256x32 png
//   icon 1 read: 16x16 ... 256x256
void PrintIcon(const std::wstring& name, const std::vector<IconPicture>& pictures)
{
    std::wstring listed = name + L":";
    std::wstring read = name + L" read:";
    for (const IconPicture& picture : pictures) {
        listed += L" " + std::to_wstring(picture.width) + L"x" + std::to_wstring(picture.height) + L"x"
                  + std::to_wstring(picture.bitCount) + L" " + StoredAs(picture.bytes);
        // Width and height 0: the picture's own size; 0x00030000: the icon format of all Windows
        // since 3.0.
        const HICON icon = picture.bytes.empty()
                               ? nullptr
                               : CreateIconFromResourceEx(
                                   reinterpret_cast<BYTE*>(const_cast<char*>(picture.bytes.data())),
                                   static_cast<DWORD>(picture.bytes.size()), TRUE, 0x00030000, 0, 0, LR_DEFAULTCOLOR);
        ICONINFO info{};
        BITMAP colour{};
        if (icon && GetIconInfo(icon, &info) && info.hbmColor
            && GetObjectW(info.hbmColor, sizeof colour, &colour) == sizeof colour)
            read += L" " + std::to_wstring(colour.bmWidth) + L"x" + std::to_wstring(colour.bmHeight);
        else
            read += L" unreadable";
        if (info.hbmColor)
            DeleteObject(info.hbmColor);
        if (info.hbmMask)
            DeleteObject(info.hbmMask);
        if (icon)
            DestroyIcon(icon);
    }
    Print(listed);
    Print(read);
}

// The program's icon, the one LoadIconW(instance, MAKEINTRESOURCEW(1)) gives.
void PrintProgramIcon(HMODULE module)
{
    const auto entries = Entries<GroupIconEntry>(ResourceBytes(module, RT_GROUP_ICON, 1));
    std::vector<IconPicture> pictures(entries.size());
    std::transform(entries.begin(), entries.end(), pictures.begin(), [module](const GroupIconEntry& entry) {
        return Described(entry, ResourceBytes(module, RT_ICON, entry.id));
    });
    PrintIcon(L"icon 1", pictures);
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
    const HMODULE module =
        LoadLibraryExW(program.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
    if (!module)
        return false;
    PrintProgramIcon(module);
    PrintManifest(module);
    FreeLibrary(module);
    return true;
}

bool PrintIconFile(const std::wstring& file)
{
    const HANDLE handle = CreateFileW(file.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                      FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE)
        return false;
    LARGE_INTEGER size{};
    std::string bytes;
    DWORD got = 0;
    // An icon file is a few hundred kilobytes at most.
    bool read = GetFileSizeEx(handle, &size) && size.QuadPart < (1 << 24);
    if (read) {
        bytes.resize(static_cast<std::size_t>(size.QuadPart));
        read = ReadFile(handle, bytes.data(), static_cast<DWORD>(bytes.size()), &got, nullptr) && got == bytes.size();
    }
    CloseHandle(handle);
    if (!read)
        return false;
    const std::string_view all = bytes;
    std::vector<IconPicture> pictures;
    for (const FileIconEntry& entry : Entries<FileIconEntry>(all)) {
        const bool inside = entry.offset <= all.size() && entry.bytes <= all.size() - entry.offset;
        pictures.push_back(Described(entry, inside ? all.substr(entry.offset, entry.bytes) : std::string_view{}));
    }
    PrintIcon(L"icon", pictures);
    return true;
}

} // namespace velmuran_e2e
