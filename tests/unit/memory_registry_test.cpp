/*
 * Checks that the in-memory registry used by other tests answers like the Windows one where it
 * matters to them. Each test opens a key, queries it through the handle it got and compares the
 * status codes, with one stored value as the common start.
 */
#include "tests/support/memory_registry.hpp"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace velmuran {
namespace {

constexpr KeyHandle Machine = 0x80000002;
constexpr KeyHandle User = 0x80000001;

class MemoryRegistryTest : public ::testing::Test {
protected:
    void SetUp() override { registry.SetValue(Machine, "Software\\Tools", "Path", {RegistryText, "abc"}); }

    MemoryRegistry registry;
    std::array<unsigned char, 8> buffer{};
    std::uint32_t type = 0;
    // Goes in as the room in the buffer and comes back as the size of the value.
    std::uint32_t size = 8;
};

TEST_F(MemoryRegistryTest, NamesAreComparedWithoutCase)
{
    KeyHandle key = 0;
    ASSERT_EQ(registry.OpenKey(Machine, "SOFTWARE\\TOOLS", 0, 0x20019, key), RegistrySuccess);
    ASSERT_EQ(registry.QueryValue(key, "PATH", type, buffer.data(), size), RegistrySuccess);
    EXPECT_EQ(type, RegistryText);
    EXPECT_EQ(size, 3u);
    EXPECT_EQ(std::string(buffer.begin(), buffer.begin() + 3), "abc");
    EXPECT_EQ(registry.CloseKey(key), RegistrySuccess);
}

// Neither another root nor a parent of a stored path counts as an existing key.
TEST_F(MemoryRegistryTest, KeysBelongToTheirRoot)
{
    KeyHandle key = 0;
    EXPECT_EQ(registry.OpenKey(User, "Software\\Tools", 0, 0x20019, key), RegistryNotFound);
    EXPECT_EQ(registry.OpenKey(Machine, "Software", 0, 0x20019, key), RegistryNotFound);
}

// Nine bytes don't fit into eight. The size still reports 9, so a caller can tell how much room is
// needed, and the buffer keeps its zeros.
TEST_F(MemoryRegistryTest, AValueLargerThanTheBufferWritesNothingAndTellsItsSize)
{
    registry.SetValue(Machine, "Software\\Tools", "Long", {RegistryText, "123456789"});
    KeyHandle key = 0;
    ASSERT_EQ(registry.OpenKey(Machine, "Software\\Tools", 0, 0x20019, key), RegistrySuccess);
    EXPECT_EQ(registry.QueryValue(key, "Long", type, buffer.data(), size), RegistryMoreData);
    EXPECT_EQ(size, 9u);
    EXPECT_EQ(buffer, (std::array<unsigned char, 8>{}));
    EXPECT_EQ(registry.CloseKey(key), RegistrySuccess);
}

// Closing ends the handle's life, although the variable still holds its number.
TEST_F(MemoryRegistryTest, AClosedKeyCanNeitherBeReadNorClosedAgain)
{
    KeyHandle key = 0;
    ASSERT_EQ(registry.OpenKey(Machine, "Software\\Tools", 0, 0x20019, key), RegistrySuccess);
    ASSERT_EQ(registry.CloseKey(key), RegistrySuccess);
    EXPECT_EQ(registry.QueryValue(key, "Path", type, buffer.data(), size), RegistryInvalidHandle);
    EXPECT_EQ(registry.CloseKey(key), RegistryInvalidHandle);
}

} // namespace
} // namespace velmuran
