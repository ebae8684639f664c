#pragma once

#include <windows.h>

#include <mutex>
#include <string>
#include <vector>

struct SLaunch
{
    std::wstring strTarget;
    std::wstring strParameters;

    bool operator==(const SLaunch&) const = default;
};

// Records what the code in this program asks the shell to open. A program that uses this class never
// really launches anything: it stands in for the import of ShellExecuteW.
class CShellLaunches
{
public:
    // The first so many launches fail.
    explicit CShellLaunches(size_t nFailures = 0);
    ~CShellLaunches();

    // Any thread may ask.
    std::vector<SLaunch> All() const;

    static HINSTANCE WINAPI Execute(HWND, LPCWSTR szVerb, LPCWSTR szTarget, LPCWSTR szParameters, LPCWSTR, INT);

private:
    size_t m_nFailures;
    mutable std::mutex m_mutex;
    std::vector<SLaunch> m_arrLaunches;
};
