/*
 * Checks how GetKeyValue turns a registry value into text: which types it reads, how it treats
 * terminators, lengths and code pages, and what it leaves in the caller's string on failure. Tests
 * store values in the memory registry and read them through the recording one wrapped around it,
 * which notes opens, queries and closes. The fixture compares opens with closes after each of its
 * tests, so every path through the function has to release its key, even one that throws.
 */
#include "core/sysinfo/registry_locator.hpp"

#include "tests/support/memory_registry.hpp"
#include "tests/support/recording_registry.hpp"
#include "tests/support/utf8.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <stdexcept>
#include <string>

namespace velmuran {
namespace {

using namespace std::string_literals;

constexpr std::uint32_t ExpandableText = 2; // REG_EXPAND_SZ: not one of the types read
constexpr std::uint32_t Binary = 3;         // REG_BINARY

class GetKeyValueTest : public ::testing::Test {
protected:
    // Runs after each fixture test, the parameterised ones included, so single tests need not
    // check for leaks themselves.
    void TearDown() override
    {
        EXPECT_TRUE(registry.openHandles.empty()) << "a key was left open";
        EXPECT_TRUE(registry.strayCloses.empty()) << "a handle was closed that was never opened";
    }

    bool read(std::u16string& value) { return GetKeyValue(registry, LocalMachineKey, u"Key", u"Value", value); }

    MemoryRegistry memory;
    // Wraps the memory registry and must stay declared after it. Values are set on the inner one,
    // so that setting them up leaves no calls in the record.
    testing::RecordingRegistry registry{memory};
};

// One stored value and the text it should give. The incoming text is what the caller's string
// holds before the call, which matters because numbers append to it and unread types leave it
// alone.
struct ValueCase {
    const char* name;
    std::uint32_t type;
    std::string bytes;
    std::u16string incoming;
    std::u16string expected;
};

// The bytes can be a kilobyte long; the name says enough.
void PrintTo(const ValueCase& c, std::ostream* os) { *os << c.name; }

class GetKeyValueReads : public GetKeyValueTest, public ::testing::WithParamInterface<ValueCase> {};

TEST_P(GetKeyValueReads, TheValueAsText)
{
    const ValueCase& c = GetParam();
    memory.SetValue(LocalMachineKey, "Key", "Value", {c.type, c.bytes});

    std::u16string value = c.incoming;
    EXPECT_TRUE(read(value));
    EXPECT_EQ(value, c.expected);
}

// The s suffix keeps the zero bytes written in a literal; without it the bytes stop at the first
// zero. Numbers are stored low byte first, so 34 12 00 00 is &h1234, or 4660. In the appending
// case six digits, 000012, follow the incoming 1, so the top zero byte adds none. The code page
// literal is split after \xFC because the f of "fung" would otherwise be read as another hex
// digit. The names become part of the test names and must be unique.
INSTANTIATE_TEST_SUITE_P(
    Values, GetKeyValueReads,
    ::testing::Values(
        ValueCase{"TextDropsItsTerminator", RegistryText, "C:\\Tools\\info.exe\0"s, u"", u"C:\\Tools\\info.exe"},
        ValueCase{"TextWithoutTerminatorIsKeptWhole", RegistryText, "abc", u"", u"abc"},
        ValueCase{"OnlyTheLastZeroIsDropped", RegistryText, "ab\0\0"s, u"", u"ab\0"s},
        ValueCase{"EmptyText", RegistryText, "\0"s, u"", u""},
        ValueCase{"TextReplacesTheIncomingText", RegistryText, "new\0"s, u"old", u"new"},
        ValueCase{"TextInTheAnsiCodePage", RegistryText,
                  "C:\\Pr\xFC"
                  "fung\x80\0"s,
                  u"", u"C:\\Prüfung€"},
        ValueCase{"TextOfExactlyTheBufferSize", RegistryText, std::string(1024, 'a'), u"", std::u16string(1024, u'a')},
        ValueCase{"TextFillingTheBufferWithItsTerminator", RegistryText, std::string(1023, 'a') + '\0', u"",
                  std::u16string(1023, u'a')},
        ValueCase{"Number", RegistryNumber, "\x34\x12\0\0"s, u"", u"4660"},
        ValueCase{"NumberWithItsTopByteSet", RegistryNumber, "\x78\x56\x34\x12", u"", u"305419896"},
        ValueCase{"LargestNumber", RegistryNumber, "\xFF\xFF\xFF\xFF", u"", u"4294967295"},
        ValueCase{"NumberZero", RegistryNumber, "\0\0\0\0"s, u"", u"0"},
        ValueCase{"RoundNumberInPlainDigits", RegistryNumber, "\0\x09\x3D\0"s, u"", u"4000000"},
        ValueCase{"NumberAppendsToTheIncomingText", RegistryNumber, "\x12\0\0\0"s, u"1", u"16777234"}, // &h1000012
        ValueCase{"OtherTypeKeepsTheIncomingText", ExpandableText, "%windir%\\x.exe\0"s, u"kept", u"kept"},
        ValueCase{"BinaryKeepsTheIncomingText", Binary, "\x01\x02", u"", u""}),
    [](const auto& info) { return std::string(info.param.name); });

// The root must arrive as the predefined handle of the local machine, and the access must ask for
// no more than reading.
TEST_F(GetKeyValueTest, OpensTheKeyReadOnly)
{
    memory.SetValue(LocalMachineKey, "Key", "Value", {RegistryText, "x\0"s});
    std::u16string value;
    ASSERT_TRUE(read(value));

    ASSERT_EQ(registry.opens.size(), 1u);
    EXPECT_EQ(registry.opens[0].root, 0x80000002u);
    EXPECT_EQ(registry.opens[0].path, "Key");
    EXPECT_EQ(registry.opens[0].options, 0u);
    EXPECT_EQ(registry.opens[0].access, 0x20019u); // KEY_READ
}

// One byte more than the 1024 that still succeed above. Failure empties the caller's string, so a
// stale text can't pass for a result.
TEST_F(GetKeyValueTest, AValueLongerThanTheBufferFails)
{
    memory.SetValue(LocalMachineKey, "Key", "Value", {RegistryText, std::string(1025, 'a')});
    std::u16string value = u"stale";
    EXPECT_FALSE(read(value));
    EXPECT_EQ(value, u"");
}

// When the open fails there is no handle, so neither a query nor a close may follow.
TEST_F(GetKeyValueTest, AMissingKeyFailsWithoutClosingAnything)
{
    std::u16string value = u"stale";
    EXPECT_FALSE(read(value));
    EXPECT_EQ(value, u"");
    EXPECT_EQ(registry.queries.size(), 0u);
}

// The key exists under another value's name, so the open succeeds and the query is what fails.
TEST_F(GetKeyValueTest, AMissingValueFailsAndClosesTheKey)
{
    memory.SetValue(LocalMachineKey, "Key", "Other", {RegistryText, "x\0"s});
    std::u16string value = u"stale";
    EXPECT_FALSE(read(value));
    EXPECT_EQ(value, u"");
    EXPECT_EQ(registry.opens.size(), 1u); // closing is checked in TearDown
}

// With no bytes there is no last one to examine, and the call ends in std::out_of_range. The key
// must be closed while the exception passes, which TearDown confirms.
TEST_F(GetKeyValueTest, AValueOfZeroBytesIsAbandonedButTheKeyIsClosed)
{
    memory.SetValue(LocalMachineKey, "Key", "Value", {RegistryText, ""});
    std::u16string value = u"incoming";
    EXPECT_THROW(read(value), std::out_of_range);
    EXPECT_EQ(registry.opens.size(), 1u);
}

// A registry on a system whose ANSI code page is UTF-8 ("Unicode UTF-8 for worldwide language
// support"), where one character may take several bytes.
class Utf8Registry : public MemoryRegistry {
public:
    [[nodiscard]] std::string ToAnsi(std::u16string_view text) const override { return ToUtf8(text); }
    [[nodiscard]] std::u16string FromAnsi(std::string_view bytes) const override { return testing::FromUtf8(bytes); }
};

// The terminator has to be cut by byte count before the conversion. "Ä" is one character but two
// bytes, three with its terminator, so a byte count applied to the converted text would reach past
// its end.
TEST(GetKeyValueOnAMultiByteCodePage, TextIsCutAsBytesThenConverted)
{
    // Two- and three-byte characters: each makes the text shorter than its bytes.
    for (const std::u16string path : {u"C:\\Programme\\Überblick\\info.exe", u"C:\\ツール\\info.exe", u"Ä"}) {
        Utf8Registry memory;
        testing::RecordingRegistry registry{memory};
        memory.SetValue(LocalMachineKey, "Key", "Value", {RegistryText, memory.ToAnsi(path) + '\0'});
        std::u16string value;
        EXPECT_TRUE(GetKeyValue(registry, LocalMachineKey, u"Key", u"Value", value));
        EXPECT_EQ(value, path) << "no zero characters may be left inside or after the path";
        // This test has no fixture, so it checks for open keys itself.
        EXPECT_TRUE(registry.openHandles.empty());

        // Without its terminator the value is read whole just the same.
        memory.SetValue(LocalMachineKey, "Key", "Value", {RegistryText, memory.ToAnsi(path)});
        // The string still holds the path from the first read, so this also requires that text is
        // replaced and not appended.
        EXPECT_TRUE(GetKeyValue(registry, LocalMachineKey, u"Key", u"Value", value));
        EXPECT_EQ(value, path);
    }
}

} // namespace
} // namespace velmuran
