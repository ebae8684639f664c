/*
 * Times the loading of the add-in and its connection as two separate steps. The notice is
 * suppressed and the host is created before the stopwatch starts, so neither counts. Destruction
 * runs the other way round: the loader disconnects the add-in while the host still exists, and the
 * notice's setting is put back last.
 */
#include "tests/bench/Connection.h"

#include "tests/host/AddinLoader.h"
#include "tests/host/Outlook.h"

#include <filesystem>

namespace bench
{
namespace
{

// Sets the flag that the notice's check box sets, and puts it back as it was.
class CNoticeSuppression
{
public:
    CNoticeSuppression()
    {
        // Writing a profile string can create the file, but not its folder.
        std::filesystem::create_directories(m_pathFile.parent_path());
        GetPrivateProfileStringW(SECTION, KEY, L"", m_szBefore, ARRAYSIZE(m_szBefore), m_pathFile.c_str());
        if (!WritePrivateProfileStringW(SECTION, KEY, L"1", m_pathFile.c_str()))
            throw host::CError(L"cannot write " + m_pathFile.native());
    }
    CNoticeSuppression(const CNoticeSuppression&) = delete;
    CNoticeSuppression& operator=(const CNoticeSuppression&) = delete;
    ~CNoticeSuppression()
    {
        // A null value deletes the key, so one that was absent before is absent again.
        WritePrivateProfileStringW(SECTION, KEY, *m_szBefore ? m_szBefore : nullptr, m_pathFile.c_str());
    }

private:
    static constexpr wchar_t SECTION[] = L"ProgramLocation";
    static constexpr wchar_t KEY[] = L"DoNotShow";

    const std::filesystem::path m_pathFile =
        std::filesystem::path(_wgetenv(L"APPDATA")) / L"Talvenor Software\\Office Outlook\\Quorlix\\notice.ini";
    wchar_t m_szBefore[32]{};
};

} // namespace

SConnectionTimes TimeConnection()
{
    const CNoticeSuppression suppression;
    const host::COutlook outlook;

    const CStopwatch stopwatch;
    host::CAddinLoader loader;
    const Milliseconds load = stopwatch.Elapsed();
    host::Check(loader.Connect(outlook.Application().Get()), L"OnConnection");
    // The stopwatch runs on, so the load is subtracted: 30 ms after loading and 50 ms after
    // connecting give 20 ms.
    const Milliseconds connect = stopwatch.Elapsed() - load;

    if (outlook.Toolbars().empty())
        throw host::CError(L"the add-in has made no toolbar");
    return {load, connect};
}

} // namespace bench
