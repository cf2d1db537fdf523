// GetKeyValue and StartSysInfo over the in-memory registry holding values of any type, any size
// from 0 to 4096 bytes and any bytes, with any text already in KeyVal.
#include "tests/fuzz/fuzz_support.hpp"
#include "tests/support/memory_registry.hpp"
#include "core/sysinfo/registry_locator.hpp"
#include "core/sysinfo/sys_info_keys.hpp"

#include <cstdint>
#include <cstring>
#include <set>
#include <stdexcept>
#include <string>

namespace {

using namespace velmuran;
using velmuran::fuzz::Require;

// Forwards to the registry in memory, keeps count of the keys that are open, and uses the whole
// buffer a query is given, as the real function may: a size larger than the caller's buffer
// becomes an overflow AddressSanitizer reports.
class CheckingRegistry : public Registry {
public:
    // Only a successful open enters the set, so closing a key whose open failed trips the check in
    // CloseKey. The set holds a handle once: if two opens gave the same handle, the second close
    // would fail too.
    RegistryStatus OpenKey(KeyHandle root, const std::string& subKey, std::uint32_t options, std::uint32_t access,
                           KeyHandle& key) override
    {
        const RegistryStatus status = memory.OpenKey(root, subKey, options, access, key);
        if (status == RegistrySuccess)
            open.insert(key);
        return status;
    }

    RegistryStatus QueryValue(KeyHandle key, const std::string& valueName, std::uint32_t& type, unsigned char* data,
                              std::uint32_t& size) override
    {
        Require(open.count(key) == 1, "a value is only read from an open key");
        // This must come before the forwarded call, while size still holds the capacity the caller
        // claims, since the call takes size by reference. The filler is not zero, so leftover
        // buffer bytes can't pass for a closing zero.
        std::memset(data, 0xA5, size);
        return memory.QueryValue(key, valueName, type, data, size);
    }

    RegistryStatus CloseKey(KeyHandle key) override
    {
        // erase returns how many elements it removed, so the test and the bookkeeping are one
        // step: a second close of the same handle gets 0 and fails.
        Require(open.erase(key) == 1, "only an open key is closed, and only once");
        return memory.CloseKey(key);
    }

    [[nodiscard]] std::string ToAnsi(std::u16string_view text) const override { return memory.ToAnsi(text); }
    [[nodiscard]] std::u16string FromAnsi(std::string_view bytes) const override { return memory.FromAnsi(bytes); }

    MemoryRegistry memory;
    std::set<KeyHandle> open;
};

// Stands in for both the file search and the program's host, with outcomes fixed before the run.
// An empty path from FindFile means that nothing was found.
class CountingHost : public SysInfoHost, public FileFinder {
public:
    [[nodiscard]] std::u16string FindFile(const std::u16string& path) override
    {
        return fileExists ? path : std::u16string();
    }
    [[nodiscard]] bool LaunchProgram(const std::u16string& /*path*/) override
    {
        ++launchAttempts;
        // Stays true once any launch has worked, while launchAttempts counts failed launches as
        // well.
        started = started || launchWorks;
        return launchWorks;
    }
    void ShowMessage(const std::u16string& /*prompt*/) override { ++messages; }

    bool fileExists = false;
    bool launchWorks = false;
    bool started = false;
    int launchAttempts = 0;
    int messages = 0;
};

// The two flags are drawn independently, so a value can be marked present under an absent key;
// store then adds neither.
struct Entry {
    bool keyPresent = false;
    bool valuePresent = false;
    MemoryRegistry::Value value;
};

Entry consumeEntry(FuzzedDataProvider& provider)
{
    // The order of these draws is the input format: changing it gives saved inputs another
    // meaning. Once the data runs out, the draws yield false, 0 and no bytes, which is an absent
    // key.
    Entry entry;
    entry.keyPresent = provider.ConsumeBool();
    entry.valuePresent = provider.ConsumeBool();
    // Mostly the two types that are read, now and then any other.
    switch (provider.ConsumeIntegralInRange<int>(0, 2)) {
    case 0:
        entry.value.type = RegistryText;
        break;
    case 1:
        entry.value.type = RegistryNumber;
        break;
    default:
        // This draw can also hit the text or number type, so the checks go by entry.value.type and
        // not by the case taken here.
        entry.value.type = provider.ConsumeIntegral<std::uint32_t>();
        break;
    }
    entry.value.bytes = provider.ConsumeBytesAsString(provider.ConsumeIntegralInRange<std::size_t>(0, 4096));
    return entry;
}

void store(MemoryRegistry& registry, const std::u16string& key, const std::u16string& name, const Entry& entry)
{
    const std::string path = registry.ToAnsi(key);
    if (entry.keyPresent)
        registry.AddKey(LocalMachineKey, path);
    if (entry.keyPresent && entry.valuePresent)
        registry.SetValue(LocalMachineKey, path, registry.ToAnsi(name), entry.value);
}

// What a successful read of a text value gives: the bytes as text, a closing zero dropped.
std::u16string expectedText(const Registry& registry, const std::string& bytes)
{
    // Only one zero goes: "ab" followed by two zeros keeps three bytes. The empty test comes first
    // because back() on an empty string is undefined.
    const std::string kept = !bytes.empty() && bytes.back() == '\0' ? bytes.substr(0, bytes.size() - 1) : bytes;
    return registry.FromAnsi(kept);
}

void checkGetKeyValue(FuzzedDataProvider& provider)
{
    const Entry entry = consumeEntry(provider);
    const std::u16string incoming = fuzz::ConsumeText(provider);
    CheckingRegistry registry;
    store(registry.memory, SysInfoProgramKey, SysInfoProgramValue, entry);

    // 1024 bytes still fit and 1025 do not. A size of zero counts as readable here and is told
    // apart in the checks below.
    const bool readable = entry.keyPresent && entry.valuePresent && entry.value.bytes.size() <= 1024;
    std::u16string KeyVal = incoming;
    bool result = false;
    try {
        result = GetKeyValue(registry, LocalMachineKey, SysInfoProgramKey, SysInfoProgramValue, KeyVal);
    } catch (const std::out_of_range&) {
        Require(registry.open.empty(), "every key opened is closed, also when the read is abandoned");
        Require(readable && entry.value.bytes.empty(), "only a value of zero bytes abandons the read");
        return;
    }
    Require(registry.open.empty(), "every key opened is closed");
    // A value of zero bytes may end in the exception above or in a plain false; both are accepted,
    // but true is not.
    Require(result == (readable && !entry.value.bytes.empty()), "a value is read exactly when it exists and fits");
    if (!result) {
        Require(KeyVal.empty(), "a failed read leaves KeyVal empty", KeyVal);
        return;
    }
    const std::string& bytes = entry.value.bytes;
    if (entry.value.type == RegistryText) {
        Require(KeyVal == expectedText(registry, bytes), "a text value is its bytes without the closing zero", KeyVal);
    } else if (entry.value.type == RegistryNumber) {
        Require(KeyVal.find(u"nan") == std::u16string::npos, "a number value never reads as NaN", KeyVal);
        // A 32-bit number with nothing in KeyVal before: its decimal value (a top byte of zero
        // is trimmed like a closing zero, which leaves the value alone).
        if (incoming.empty() && bytes.size() <= 4) {
            std::uint64_t number = 0;
            // Reads the bytes as little-endian, last byte first: 2C 01 00 00 gives 0, 0, 1, then 1
            // * 256 + 44 = 300. The decrement inside the condition lets the unsigned index reach 0
            // without wrapping, and the cast below keeps bytes from 0x80 up from counting as
            // negative where char is signed.
            for (std::size_t i = bytes.size(); i-- > 0;)
                number = number * 256 + static_cast<unsigned char>(bytes[i]);
            const std::string decimal = std::to_string(number);
            Require(KeyVal == std::u16string(decimal.begin(), decimal.end()),
                    "a 32-bit number reads as its decimal value", KeyVal);
        }
    } else {
        Require(KeyVal == incoming, "a value of another type leaves KeyVal as it was", KeyVal);
    }
}

void checkStartSysInfo(FuzzedDataProvider& provider)
{
    CheckingRegistry registry;
    // Program and folder entries are drawn separately, so either, both or neither may be there,
    // each with its own type and size.
    store(registry.memory, SysInfoProgramKey, SysInfoProgramValue, consumeEntry(provider));
    store(registry.memory, SysInfoFolderKey, SysInfoFolderValue, consumeEntry(provider));
    CountingHost host;
    host.fileExists = provider.ConsumeBool();
    host.launchWorks = provider.ConsumeBool();

    RegistryLocator locator(registry, host);
    // Nothing is caught here, unlike in checkGetKeyValue: an out_of_range leaving StartSysInfo
    // would end the run as a crash.
    StartSysInfo(locator, host);
    Require(registry.open.empty(), "every key opened is closed");
    Require(host.launchAttempts <= 1, "the program is started at most once");
    // Covers the case with no launch at all too: started stays false, so exactly one message is
    // due.
    Require(host.messages == (host.started ? 0 : 1), "either the program starts or the one message is shown");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzedDataProvider provider(data, size);
    if (provider.ConsumeBool())
        checkGetKeyValue(provider);
    else
        checkStartSysInfo(provider);
    return 0;
}
