#pragma once

#include "core/sysinfo/registry_locator.hpp"
#include "core/sysinfo/sys_info.hpp"

#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace velmuran::testing {

// Stands in for the file system and the screen: knows which program files exist, records what
// was looked up, started and shown.
class FakeSysInfoHost : public SysInfoHost, public FileFinder {
public:
    std::u16string FindFile(const std::u16string& path) override
    {
        lookups.push_back(path);
        if (failLookups)
            throw std::runtime_error("file lookup failed");
        if (!files.contains(path))
            return {};
        return path.substr(path.find_last_of(u'\\') + 1);
    }

    bool LaunchProgram(const std::u16string& path) override
    {
        starts.push_back(path);
        return !failStarts && files.contains(path);
    }

    void ShowMessage(const std::u16string& prompt) override { messages.push_back(prompt); }

    std::set<std::u16string> files; // full paths of the program files that exist
    bool failStarts = false;        // existing programs fail to start too
    bool failLookups = false;       // the file lookup itself breaks

    std::vector<std::u16string> lookups;
    std::vector<std::u16string> starts;
    std::vector<std::u16string> messages;
};

} // namespace velmuran::testing
