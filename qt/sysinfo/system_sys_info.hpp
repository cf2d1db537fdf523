#pragma once

#include "registry.hpp"
#include "sys_info_host.hpp"

#include <memory>

namespace velmuran {

// The registry of the system the program runs on: the real one on Windows; elsewhere a stand-in
// that names the first system information program found on PATH right now.
std::unique_ptr<Registry> MakeSystemRegistry();

// Finding files and starting programs on this system, with the caller's message box.
std::unique_ptr<SysInfoHost> MakeSystemHost(ShowMessageFunction showMessage);

} // namespace velmuran
