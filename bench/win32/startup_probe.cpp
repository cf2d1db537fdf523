// Times two programs from process start to their first shown top-level window, in pairs within
// one run so both meet the same machine state, and prints the medians and their ratio.
//   startup_probe RUNS PROGRAM FLOOR
// One pair before the RUNS counted ones warms the caches; the order within a pair alternates.
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

struct Search {
    DWORD processId;
    HWND found;
};

HWND ShownWindowOf(DWORD processId)
{
    Search search{processId, nullptr};
    EnumWindows(
        [](HWND window, LPARAM param) -> BOOL {
            auto* s = reinterpret_cast<Search*>(param);
            DWORD owner = 0;
            GetWindowThreadProcessId(window, &owner);
            if (owner != s->processId || !IsWindowVisible(window))
                return TRUE;
            s->found = window;
            return FALSE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.found;
}

double Seconds(LARGE_INTEGER from, LARGE_INTEGER to)
{
    static const LONGLONG frequency = [] {
        LARGE_INTEGER f;
        QueryPerformanceFrequency(&f);
        return f.QuadPart;
    }();
    return static_cast<double>(to.QuadPart - from.QuadPart) / static_cast<double>(frequency);
}

// Milliseconds from CreateProcess to the first visible top-level window; the program is closed
// (WM_CLOSE, ended if it lingers) before the next start.
double TimeStart(const std::wstring& program)
{
    std::wstring commandLine = L"\"" + program + L"\"";
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    LARGE_INTEGER start, shown;
    QueryPerformanceCounter(&start);
    if (!CreateProcessW(program.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                        &process)) {
        std::fprintf(stderr, "cannot start %ls\n", program.c_str());
        std::exit(1);
    }
    HWND window = nullptr;
    while (!(window = ShownWindowOf(process.dwProcessId))) {
        if (WaitForSingleObject(process.hProcess, 1) == WAIT_OBJECT_0) {
            std::fprintf(stderr, "%ls ended without showing a window\n", program.c_str());
            std::exit(1);
        }
    }
    QueryPerformanceCounter(&shown);
    PostMessageW(window, WM_CLOSE, 0, 0);
    if (WaitForSingleObject(process.hProcess, 5000) != WAIT_OBJECT_0)
        TerminateProcess(process.hProcess, 1);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return Seconds(start, shown) * 1000.0;
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2.0;
}

} // namespace

int wmain(int argc, wchar_t** argv)
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: startup_probe RUNS PROGRAM FLOOR\n");
        return 2;
    }
    const int runs = _wtoi(argv[1]);
    const std::wstring program = argv[2];
    const std::wstring floor = argv[3];

    TimeStart(program);
    TimeStart(floor);
    std::vector<double> programTimes, floorTimes, ratios;
    for (int i = 0; i < runs; ++i) {
        double p, f;
        if (i % 2 == 0) {
            p = TimeStart(program);
            f = TimeStart(floor);
        } else {
            f = TimeStart(floor);
            p = TimeStart(program);
        }
        programTimes.push_back(p);
        floorTimes.push_back(f);
        ratios.push_back(p / f);
        std::printf("pair %2d: program %7.1f ms  floor %7.1f ms  ratio %.3f\n", i + 1, p, f, p / f);
    }
    std::printf("median: program %.1f ms, floor %.1f ms, ratio of pairs %.3f\n", Median(programTimes),
                Median(floorTimes), Median(ratios));
    return 0;
}
