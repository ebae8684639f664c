/*
 * Catches calls to ShellExecuteW and stores them in the recorder that is registered at the time.
 * One shared pointer holds it, set by the constructor and cleared by the destructor, so two
 * recorders must not overlap.
 */
#include "tests/support/ShellLaunches.h"

namespace
{

// ShellExecuteW reports success with a value above 32, so these two lie on either side of the
// limit.
constexpr INT_PTR LAUNCHED = 33;
constexpr INT_PTR NOT_LAUNCHED = 32;

CShellLaunches* g_pRecorder = nullptr;

} // namespace

// The linker takes this pointer in place of the one that the import library offers.
extern "C" decltype(&ShellExecuteW) const __imp_ShellExecuteW = CShellLaunches::Execute;

CShellLaunches::CShellLaunches(size_t nFailures) : m_nFailures(nFailures)
{
    g_pRecorder = this;
}

CShellLaunches::~CShellLaunches()
{
    g_pRecorder = nullptr;
}

std::vector<SLaunch> CShellLaunches::All() const
{
    const std::scoped_lock lock(m_mutex);
    return m_arrLaunches;
}

HINSTANCE CShellLaunches::Execute(HWND, LPCWSTR szVerb, LPCWSTR szTarget, LPCWSTR szParameters, LPCWSTR, INT)
{
    if (!g_pRecorder || std::wstring_view(szVerb) != L"open")
        return reinterpret_cast<HINSTANCE>(NOT_LAUNCHED);

    const std::scoped_lock lock(g_pRecorder->m_mutex);
    g_pRecorder->m_arrLaunches.push_back({szTarget, szParameters ? szParameters : L""});
    // The launch is already stored when it is counted: with m_nFailures = 1 the first gives 1 <= 1
    // and fails, the second gives 2 and succeeds.
    const bool bFails = g_pRecorder->m_arrLaunches.size() <= g_pRecorder->m_nFailures;
    return reinterpret_cast<HINSTANCE>(bFails ? NOT_LAUNCHED : LAUNCHED);
}
