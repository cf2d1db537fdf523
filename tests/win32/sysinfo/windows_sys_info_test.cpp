/*
 * These tests run the launcher's Windows parts against the real registry and file system. The
 * first fixture writes values under a key of its own and reads them back through GetKeyValue, with
 * a recording registry in between that notes each open and any unbalanced close. The second lays
 * out a temporary folder with an empty file and a folder, both named like programs, for the file
 * lookup and the program start. Each fixture removes what it made in TearDown.
 */
#include "core/sysinfo/registry_locator.hpp"
#include "tests/support/recording_registry.hpp"
#include "win32/sysinfo/program_start.hpp"
#include "win32/sysinfo/windows_file_finder.hpp"
#include "win32/sysinfo/windows_registry.hpp"
#include "win32/text.hpp"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include <windows.h>

namespace velmuran::win32 {
namespace {

// On 64-bit Windows the real HKEY_CURRENT_USER is sign-extended to pointer size; this constant
// holds its low 32 bits.
constexpr KeyHandle CurrentUser = 0x80000001; // HKEY_CURRENT_USER as a 32-bit root

// The launcher's registry reader over the real registry functions, on values of the current
// user's own test key (the machine-wide keys are covered by the end-to-end run).
class WindowsRegistryTest : public ::testing::Test {
protected:
    // The key's name ends in the process id: process 4242 works in "Software\Velmuran tests\4242".
    void SetUp() override
    {
        keyPath = u"Software\\Velmuran tests\\" + FromWide(std::to_wstring(GetCurrentProcessId()));
        ASSERT_EQ(RegCreateKeyExW(HKEY_CURRENT_USER, Wide(keyPath).c_str(), 0, nullptr, 0, KEY_ALL_ACCESS, nullptr,
                                  &key, nullptr),
                  ERROR_SUCCESS);
    }

    void TearDown() override
    {
        // Closes the fixture's own handle, which did not come through the recorder. The two checks
        // after it make every test of this fixture also a test that the reader closes exactly what
        // it opened, on failing paths too.
        RegCloseKey(key);
        RegDeleteTreeW(HKEY_CURRENT_USER, L"Software\\Velmuran tests");
        EXPECT_TRUE(registry.openHandles.empty()) << "a key was left open";
        EXPECT_TRUE(registry.strayCloses.empty()) << "a handle was closed that was never opened";
    }

    // The size counts bytes and includes the terminator: "ab" is stored as (2 + 1) * 2 = 6 bytes.
    void setText(const wchar_t* name, const std::wstring& text) // stored with its terminator
    {
        ASSERT_EQ(RegSetValueExW(key, name, 0, REG_SZ, reinterpret_cast<const BYTE*>(text.c_str()),
                                 static_cast<DWORD>((text.size() + 1) * sizeof(wchar_t))),
                  ERROR_SUCCESS);
    }

    // Stores the bytes as they are, with nothing appended, so a test can choose the exact length,
    // zero included.
    void setBytes(const wchar_t* name, DWORD type, const std::string& bytes)
    {
        ASSERT_EQ(RegSetValueExW(key, name, 0, type, reinterpret_cast<const BYTE*>(bytes.data()),
                                 static_cast<DWORD>(bytes.size())),
                  ERROR_SUCCESS);
    }

    // Goes through the recorder, not straight to the Windows registry, or TearDown would have
    // nothing to check.
    bool read(const std::u16string& name, std::u16string& value)
    {
        return GetKeyValue(registry, CurrentUser, keyPath, name, value);
    }

    std::u16string keyPath;
    HKEY key = nullptr;
    // Must stay declared before the recorder, which is built from it.
    WindowsRegistry windows;
    testing::RecordingRegistry registry{windows};
};

// The value is stored as "Path" and asked for as "PATH", as registry names ignore case. The
// incoming text must be replaced, and the key opened once, for reading only.
TEST_F(WindowsRegistryTest, ReadsATextValue)
{
    setText(L"Path", L"C:\\Program Files\\Tools\\info.exe");
    std::u16string value = u"incoming";
    EXPECT_TRUE(read(u"PATH", value));
    EXPECT_EQ(value, u"C:\\Program Files\\Tools\\info.exe");
    ASSERT_EQ(registry.opens.size(), 1u);
    EXPECT_EQ(registry.opens[0].access, static_cast<std::uint32_t>(KEY_READ));
}

TEST_F(WindowsRegistryTest, ReadsTextThroughTheAnsiCodePage)
{
    if (GetACP() != 1252)
        GTEST_SKIP() << "needs the Western ANSI code page, this system has " << GetACP();
    // The euro sign shows whether bytes are converted or merely widened: it is byte 0x80 in code
    // page 1252, and must come back as U+20AC, not U+0080.
    setText(L"Path", L"C:\\Pr\u00FCfung\\\u20AC.exe");
    std::u16string value;
    EXPECT_TRUE(read(u"Path", value));
    EXPECT_EQ(value, u"C:\\Prüfung\\€.exe");
}

TEST_F(WindowsRegistryTest, ReadsANumberAsDecimalText)
{
    // All four bytes differ, so a wrong byte order would show: reversed, the number would read
    // 2018915346.
    const DWORD number = 0x12345678;
    setBytes(L"Number", REG_DWORD, std::string(reinterpret_cast<const char*>(&number), sizeof number));
    std::u16string value;
    EXPECT_TRUE(read(u"Number", value));
    EXPECT_EQ(value, u"305419896");
}

TEST_F(WindowsRegistryTest, ValuesUpToTheBufferSizeAreRead)
{
    // The limit is counted in ANSI bytes, not in the 2048 bytes the registry stores for this text.
    setText(L"Text", std::wstring(1023, L'a')); // 1024 bytes with the terminator
    std::u16string value;
    EXPECT_TRUE(read(u"Text", value));
    EXPECT_EQ(value, std::u16string(1023, u'a'));

    // Binary data of the full size counts as read, yet leaves the caller's text untouched.
    setBytes(L"Binary", REG_BINARY, std::string(1024, 'a'));
    value = u"kept";
    EXPECT_TRUE(read(u"Binary", value));
    EXPECT_EQ(value, u"kept");
}

TEST_F(WindowsRegistryTest, LongerValuesFail)
{
    // One byte over in both cases: 1024 letters and the terminator make 1025. A failed read also
    // empties the caller's text, so no stale path survives it.
    setText(L"Text", std::wstring(1024, L'a'));
    std::u16string value = u"stale";
    EXPECT_FALSE(read(u"Text", value));
    EXPECT_EQ(value, u"");

    setBytes(L"Binary", REG_BINARY, std::string(1025, 'a'));
    value = u"stale";
    EXPECT_FALSE(read(u"Binary", value));
    EXPECT_EQ(value, u"");
}

// The value exists but has no data. That is a third outcome beside true and false, and callers
// must expect the exception.
TEST_F(WindowsRegistryTest, AValueOfZeroBytesIsAbandoned)
{
    setBytes(L"Empty", REG_BINARY, "");
    std::u16string value;
    EXPECT_THROW(read(u"Empty", value), std::out_of_range);
}

TEST_F(WindowsRegistryTest, MissingValuesAndKeysFail)
{
    // First a missing value in a key that opens, then a key that does not open at all; both give
    // the same result.
    std::u16string value = u"stale";
    EXPECT_FALSE(read(u"Missing", value));
    EXPECT_EQ(value, u"");

    value = u"stale";
    EXPECT_FALSE(GetKeyValue(registry, CurrentUser, keyPath + u"\\Missing", u"Path", value));
    EXPECT_EQ(value, u"");
}

// The file lookup and the program start over the real functions.
class FilesAndPrograms : public ::testing::Test {
protected:
    void SetUp() override
    {
        wchar_t temp[MAX_PATH + 1];
        // The temporary path ends in a backslash, so the folder's name can follow directly.
        ASSERT_NE(GetTempPathW(MAX_PATH + 1, temp), 0u);
        folder = std::wstring(temp) + L"velmuran-host-" + std::to_wstring(GetCurrentProcessId());
        ASSERT_TRUE(CreateDirectoryW(folder.c_str(), nullptr));
        ASSERT_TRUE(CreateDirectoryW((folder + L"\\folder.exe").c_str(), nullptr));
        // CREATE_NEW, like CreateDirectoryW above, fails if the name is taken, so leftovers stop
        // the test instead of being mistaken for its own files.
        const HANDLE file = CreateFileW((folder + L"\\tool.exe").c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                        FILE_ATTRIBUTE_NORMAL, nullptr);
        ASSERT_NE(file, INVALID_HANDLE_VALUE);
        CloseHandle(file);
    }

    void TearDown() override
    {
        // RemoveDirectoryW takes only empty folders, so the contents go first.
        DeleteFileW((folder + L"\\tool.exe").c_str());
        RemoveDirectoryW((folder + L"\\folder.exe").c_str());
        RemoveDirectoryW(folder.c_str());
    }

    std::u16string in(const wchar_t* name) const { return FromWide(folder + L"\\" + name); }

    std::wstring folder;
    WindowsFileFinder files;
};

TEST_F(FilesAndPrograms, FindFileNamesFilesNotFolders)
{
    // The result is the bare name as the disk spells it, without the folder; an empty text means
    // nothing was found.
    EXPECT_EQ(files.FindFile(in(L"tool.exe")), u"tool.exe");
    EXPECT_EQ(files.FindFile(in(L"TOOL.EXE")), u"tool.exe"); // names compare without case here
    EXPECT_EQ(files.FindFile(in(L"*.exe")), u"tool.exe");    // the folder also matches the pattern
    EXPECT_EQ(files.FindFile(in(L"folder.exe")), u"");
    EXPECT_EQ(files.FindFile(in(L"missing.exe")), u"");
    EXPECT_EQ(files.FindFile(u""), u"");
}

// That a failed start shows no message of its own is the info dialog's test: the message is the
// launcher policy's, shown once.
TEST_F(FilesAndPrograms, StartProgramReportsAFailedStart)
{
    // Three ways to fail: no path, no such file, and a file that exists but cannot run.
    EXPECT_FALSE(StartProgram(u""));
    EXPECT_FALSE(StartProgram(in(L"missing.exe")));
    EXPECT_FALSE(StartProgram(in(L"tool.exe"))); // an empty file is no program
}

} // namespace
} // namespace velmuran::win32
