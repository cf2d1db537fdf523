/*
 * Runs StartSysInfo against a registry held in memory and a fake host, and checks what it asked
 * the host to start and whether it showed the message. A registry case first fills memory and
 * host, then builds a RegistryLocator over the recording registry and presses once; the results
 * are read back from the lists that the host and the registry keep. The fixture checks the handles
 * and access rights after the test body, so the tests need not do so themselves. The tests at the
 * end leave the registry out and drive StartSysInfo with locators whose answer is fixed.
 */
#include "core/sysinfo/registry_locator.hpp"

#include "tests/support/fake_sys_info_host.hpp"
#include "tests/support/memory_registry.hpp"
#include "tests/support/recording_registry.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <stdexcept>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace velmuran {
namespace {

using namespace std::string_literals;

constexpr char ProgramKey[] = R"(SOFTWARE\Microsoft\Shared Tools\MSINFO)";
constexpr char FolderKey[] = R"(SOFTWARE\Microsoft\Shared Tools Location)";
// Compared as a whole with what the host was shown, so a change of the wording in the program must
// be made here too.
constexpr char16_t Unavailable[] = u"System-Informationen sind augenblicklich nicht verfügbar.";

// The bytes are the raw data of the value, so a caller that wants a closing zero writes it. The s
// suffix on the literals keeps that zero: "C:\\Tools\0"s has 9 characters, while a plain literal
// turned into a string would end before it and have 8.
void setProgramValue(MemoryRegistry& memory, std::uint32_t type, std::string bytes)
{
    memory.SetValue(LocalMachineKey, ProgramKey, "PATH", {type, std::move(bytes)});
}

// Unlike the program value, the type is fixed to text here, as the cases vary only the bytes of
// the folder.
void setFolderValue(MemoryRegistry& memory, std::string bytes)
{
    memory.SetValue(LocalMachineKey, FolderKey, "MSINFO", {RegistryText, std::move(bytes)});
}

// Both entries present and both programs on disk, so a case that reads the folder when it should
// not shows up.
void programAndFolder(MemoryRegistry& memory, testing::FakeSysInfoHost& host, std::uint32_t type, std::string bytes)
{
    setProgramValue(memory, type, std::move(bytes));
    setFolderValue(memory, "C:\\Tools\0"s);
    host.files = {u"C:\\Win\\info.exe", u"C:\\Tools\\MSINFO32.EXE"};
}

class StartSysInfoTest : public ::testing::Test {
protected:
    // Runs after the table cases as well, since their fixture derives from this one. Both lists
    // are needed: a handle closed twice or made up would not show among the open ones.
    void TearDown() override
    {
        EXPECT_TRUE(registry.openHandles.empty()) << "a key was left open";
        EXPECT_TRUE(registry.strayCloses.empty()) << "a handle was closed that was never opened";
        for (const auto& open : registry.opens)
            EXPECT_EQ(open.access, 0x20019u) << open.path;
    }

    // The registry is built from memory, so memory has to be declared first: members are
    // initialised in the order of their declaration.
    MemoryRegistry memory;
    testing::RecordingRegistry registry{memory};
    testing::FakeSysInfoHost host;
};

// One row of the table: how to prepare the registry and the disk, and what must have happened
// after one press.
struct StartCase {
    const char* name;
    std::function<void(MemoryRegistry&, testing::FakeSysInfoHost&)> arrange;
    // Attempts count, whether or not they succeed, so a row can have both a start and the message.
    std::vector<std::u16string> starts; // what LaunchProgram was asked to start
    bool message;                       // whether the one message was shown
    // In the order of opening. A row that ends with ProgramKey states that the folder was left
    // alone.
    std::vector<std::string> openedKeys;
};

void PrintTo(const StartCase& c, std::ostream* os) { *os << c.name; }

// The fixture is already a Test, so the parameter comes in through WithParamInterface;
// TestWithParam would bring in a second Test base.
class StartSysInfoCases : public StartSysInfoTest, public ::testing::WithParamInterface<StartCase> {};

TEST_P(StartSysInfoCases, StartsTheProgramOrShowsTheMessage)
{
    const StartCase& c = GetParam();
    c.arrange(memory, host);

    RegistryLocator locator(registry, host);
    StartSysInfo(locator, host);

    EXPECT_EQ(host.starts, c.starts);
    EXPECT_EQ(host.messages, c.message ? std::vector<std::u16string>{Unavailable} : std::vector<std::u16string>{});
    EXPECT_EQ(registry.OpenedPaths(), c.openedKeys);
}

// What sends the search on to the folder: a missing key, a missing value or 1025 bytes of text.
// Zero bytes, a number or another type end it at the program key. The number's bytes 34 12 00 00,
// lowest first, are 0x1234, so the host is asked to start "4660", which is no file, and the
// message follows. Case names become test names, which must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Registry, StartSysInfoCases,
    ::testing::Values(
        StartCase{
            "ProgramEntryIsStartedAndTheFolderNeverRead",
            [](auto& memory, auto& host) { programAndFolder(memory, host, RegistryText, "C:\\Win\\info.exe\0"s); },
            {u"C:\\Win\\info.exe"},
            false,
            {ProgramKey}},
        StartCase{"FolderEntryWithTheProgramInIt",
                  [](auto& memory, auto& host) {
                      setFolderValue(memory, "C:\\Tools\0"s);
                      host.files = {u"C:\\Tools\\MSINFO32.EXE"};
                  },
                  {u"C:\\Tools\\MSINFO32.EXE"},
                  false,
                  {ProgramKey, FolderKey}},
        StartCase{"ProgramKeyWithoutItsValueFallsBackToTheFolder",
                  [](auto& memory, auto& host) {
                      // The key opens but holds no PATH, a different way to fail than the absent
                      // key of the row before.
                      memory.AddKey(LocalMachineKey, ProgramKey);
                      setFolderValue(memory, "C:\\Tools\0"s);
                      host.files = {u"C:\\Tools\\MSINFO32.EXE"};
                  },
                  {u"C:\\Tools\\MSINFO32.EXE"},
                  false,
                  {ProgramKey, FolderKey}},
        StartCase{
            "ProgramValueTooLongFallsBackToTheFolder",
            [](auto& memory, auto& host) { programAndFolder(memory, host, RegistryText, std::string(1025, 'a')); },
            {u"C:\\Tools\\MSINFO32.EXE"},
            false,
            {ProgramKey, FolderKey}},
        StartCase{"FolderWithoutTheProgram",
                  [](auto& memory, auto&) { setFolderValue(memory, "C:\\Tools\0"s); },
                  {},
                  true,
                  {ProgramKey, FolderKey}},
        StartCase{"FolderWithTrailingBackslashIsNotMended",
                  [](auto& memory, auto& host) {
                      // The file name is joined on with a backslash of its own, so this folder
                      // yields a doubled one and matches no entry in host.files.
                      setFolderValue(memory, "C:\\Tools\\\0"s);
                      host.files = {u"C:\\Tools\\MSINFO32.EXE"};
                  },
                  {},
                  true,
                  {ProgramKey, FolderKey}},
        StartCase{"NeitherEntry", [](auto&, auto&) {}, {}, true, {ProgramKey, FolderKey}},
        StartCase{"ZeroByteProgramValueShowsTheMessageAtOnce",
                  [](auto& memory, auto& host) { programAndFolder(memory, host, RegistryText, ""); },
                  {},
                  true,
                  {ProgramKey}},
        StartCase{"NumberProgramValueIsNoProgram",
                  [](auto& memory, auto& host) { programAndFolder(memory, host, RegistryNumber, "\x34\x12\0\0"s); },
                  {u"4660"},
                  true,
                  {ProgramKey}},
        StartCase{"OtherTypeOfProgramValueStartsNothing",
                  [](auto& memory, auto& host) { programAndFolder(memory, host, 2, "%windir%\\info.exe\0"s); },
                  {u""},
                  true,
                  {ProgramKey}},
        StartCase{
            "ProgramEntryNamingNoFile",
            [](auto& memory, auto& host) { programAndFolder(memory, host, RegistryText, "C:\\Gone\\info.exe\0"s); },
            {u"C:\\Gone\\info.exe"},
            true,
            {ProgramKey}},
        StartCase{"ProgramThatFailsToStart",
                  [](auto& memory, auto& host) {
                      programAndFolder(memory, host, RegistryText, "C:\\Win\\info.exe\0"s);
                      // The file is on disk here, so the message can come only from the failed
                      // start, not from a missing file as in the row before.
                      host.failStarts = true;
                  },
                  {u"C:\\Win\\info.exe"},
                  true,
                  {ProgramKey}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(StartSysInfoTest, LooksForTheProgramFileInTheFolderOnly)
{
    setFolderValue(memory, "C:\\Tools\0"s);
    host.files = {u"C:\\Tools\\MSINFO32.EXE"};
    RegistryLocator locator(registry, host);
    StartSysInfo(locator, host);
    // Comparing the whole list also shows that the file is looked for just once.
    EXPECT_EQ(host.lookups, std::vector<std::u16string>{u"C:\\Tools\\MSINFO32.EXE"});

    // The program entry is started as it stands, without a look for its file first.
    setProgramValue(memory, RegistryText, "C:\\Win\\info.exe\0"s);
    // The list grows over presses, so the lookup of the first one has to go before the second is
    // judged.
    host.lookups.clear();
    // The same locator must notice the value set since the first press, so it may not keep its
    // earlier answer.
    StartSysInfo(locator, host);
    EXPECT_TRUE(host.lookups.empty());
}

// The failure has to end inside StartSysInfo: were it to escape as an exception, the test would
// fail before its checks.
TEST_F(StartSysInfoTest, AFailingFileLookupShowsTheMessageOnce)
{
    setFolderValue(memory, "C:\\Tools\0"s);
    host.failLookups = true;
    RegistryLocator locator(registry, host);
    StartSysInfo(locator, host);
    EXPECT_TRUE(host.starts.empty());
    EXPECT_EQ(host.messages, std::vector<std::u16string>{Unavailable});
}

TEST_F(StartSysInfoTest, EachPressShowsItsOwnMessage)
{
    RegistryLocator locator(registry, host);
    StartSysInfo(locator, host);
    StartSysInfo(locator, host);
    EXPECT_EQ(host.messages.size(), 2u);
    // Two presses times two keys, the program's and the folder's. Opens of absent keys are
    // recorded too, and nothing is remembered between presses.
    EXPECT_EQ(registry.opens.size(), 4u);
}

// The policy over any locator: what it finds is started; nothing found, a failure on the way or a
// start that fails all end in the one message.
class ScriptedLocator : public SysInfoLocator {
public:
    std::optional<std::u16string> Locate() override
    {
        // Counted before the throw, so that a lookup that breaks still shows up as a call.
        ++calls;
        if (throws)
            throw std::runtime_error("lookup broke");
        return found;
    }

    std::optional<std::u16string> found;
    bool throws = false;
    int calls = 0;
};

TEST(StartSysInfoPolicy, StartsWhatIsFoundOrShowsTheOneMessage)
{
    struct Case {
        const char* name;
        std::optional<std::u16string> found;
        // Wins over found, which the last row sets all the same to show that the value is not
        // used.
        bool throws;
        // Turned into the presence of the file on the fake disk, since the host fails to start a
        // file it does not list.
        bool startWorks;
        std::vector<std::u16string> starts;
        bool message;
    };
    const Case cases[] = {
        {"found and started", u"/usr/bin/info", false, true, {u"/usr/bin/info"}, false},
        {"found, start fails", u"/usr/bin/info", false, false, {u"/usr/bin/info"}, true},
        {"nothing found", std::nullopt, false, true, {}, true},
        {"lookup throws", u"/usr/bin/info", true, true, {}, true},
    };
    for (const Case& c : cases) {
        ScriptedLocator locator;
        locator.found = c.found;
        locator.throws = c.throws;
        testing::FakeSysInfoHost host;
        // The test for found guards the dereference: "nothing found" has startWorks set but no
        // path to list.
        if (c.startWorks && c.found)
            host.files = {*c.found};
        StartSysInfo(locator, host);
        // A lookup that finds nothing or throws is not tried again.
        EXPECT_EQ(locator.calls, 1) << c.name;
        EXPECT_EQ(host.starts, c.starts) << c.name;
        EXPECT_EQ(host.messages, c.message ? std::vector<std::u16string>{Unavailable} : std::vector<std::u16string>{})
            << c.name;
    }
}

TEST(StartSysInfoPolicy, WhereNoProgramCanStartEveryPressShowsTheMessage)
{
    NoSysInfoLocator locator;
    testing::FakeSysInfoHost host;
    StartSysInfo(locator, host);
    StartSysInfo(locator, host);
    EXPECT_TRUE(host.starts.empty());
    // The extra parentheses keep the comma between the braces from splitting the macro's
    // arguments.
    EXPECT_EQ(host.messages, (std::vector<std::u16string>{Unavailable, Unavailable}));
}

} // namespace
} // namespace velmuran
