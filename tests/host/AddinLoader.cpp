/*
 * Follows the registry from a ProgID to a class id, and from there to the DLL's path and a live
 * add-in, then plays Outlook's start-up and shutdown calls to it. COM must be initialised on the
 * calling thread before a loader is made, and stay so until it is destroyed. The connected flag,
 * shared by Connect, Disconnect and the destructor, keeps the destructor from disconnecting an
 * add-in that never connected or has already been disconnected.
 */
#include "tests/host/AddinLoader.h"

#include <memory>

namespace host
{
namespace
{

constexpr wchar_t ADDINS_KEY[] = L"Software\\Microsoft\\Office\\Outlook\\Addins";
constexpr DWORD LOAD_AT_STARTUP = 3;
constexpr int CONNECT_AT_STARTUP = 1;
constexpr int DISCONNECT_AT_SHUTDOWN = 0;

std::wstring FindProgID()
{
    HKEY hAddins = nullptr;
    RegOpenKeyExW(HKEY_LOCAL_MACHINE, ADDINS_KEY, 0, KEY_READ, &hAddins);
    // If the key could not be opened, this is empty: the loop is skipped, nothing is closed, and
    // the function ends in its throw.
    const std::unique_ptr<HKEY__, decltype(&RegCloseKey)> addins(hAddins, RegCloseKey);

    wchar_t szProgID[256];
    for (DWORD i = 0; addins && RegEnumKeyW(hAddins, i, szProgID, std::size(szProgID)) == ERROR_SUCCESS; ++i)
    {
        // Set to 0 anew for each key, so that an add-in without the value does not inherit the 3
        // of the one before.
        DWORD dwBehavior = 0;
        DWORD nSize = sizeof dwBehavior;
        RegGetValueW(hAddins, szProgID, L"LoadBehavior", RRF_RT_REG_DWORD, nullptr, &dwBehavior, &nSize);
        if (dwBehavior == LOAD_AT_STARTUP)
            return szProgID;
    }
    throw CError(L"no add-in is registered");
}

std::wstring ModulePath(const CLSID& clsid)
{
    wchar_t szClass[40];
    // A GUID in braces takes 38 characters and a terminator, which fits into 40.
    StringFromGUID2(clsid, szClass, std::size(szClass));
    const std::wstring strKey = L"CLSID\\" + std::wstring(szClass) + L"\\InprocServer32";
    wchar_t szPath[1024];
    // In bytes, unlike the count of characters that RegEnumKeyW takes. A longer path makes the
    // read fail, and Check throws.
    DWORD nSize = sizeof szPath;
    const LSTATUS nStatus =
        RegGetValueW(HKEY_CLASSES_ROOT, strKey.c_str(), nullptr, RRF_RT_REG_SZ, nullptr, szPath, &nSize);
    Check(HRESULT_FROM_WIN32(nStatus), L"Reading " + strKey);
    return szPath;
}

// The host's own data for an add-in, of which Outlook has none.
SAFEARRAY** NoCustomData()
{
    // Static, because callers get a pointer to a pointer that must outlive this function. The one
    // dimension has no elements, so the array is valid but empty.
    static SAFEARRAY empty{.cDims = 1, .fFeatures = FADF_STATIC | FADF_VARIANT, .cbElements = sizeof(VARIANT)};
    static SAFEARRAY* pEmpty = &empty;
    return &pEmpty;
}

} // namespace

CAddinLoader::CAddinLoader()
{
    const std::wstring strProgID = FindProgID();
    CLSID clsid;
    Check(CLSIDFromProgID(strProgID.c_str(), &clsid), L"Looking up " + strProgID);
    m_strModulePath = ModulePath(clsid);
    Check(CoCreateInstance(clsid, nullptr, CLSCTX_INPROC_SERVER, EXTENSIBILITY_ID,
                           reinterpret_cast<void**>(m_spAddin.GetAddressOf())),
          L"Creating " + strProgID);
}

CAddinLoader::~CAddinLoader()
{
    if (m_bConnected && m_spAddin)
        Disconnect();
    // The reference has to go first, as a DLL with a live object would refuse to be unloaded. The
    // zero delay asks for unloading at once.
    Release();
    CoFreeUnusedLibrariesEx(0, 0);
}

HRESULT CAddinLoader::Connect(IDispatch* pApplication)
{
    const HRESULT hr = m_spAddin->OnConnection(pApplication, CONNECT_AT_STARTUP, nullptr, NoCustomData());
    // After a failure the later start-up calls are left out, and the destructor will not
    // disconnect.
    m_bConnected = SUCCEEDED(hr);
    if (m_bConnected)
    {
        m_spAddin->OnAddInsUpdate(NoCustomData());
        m_spAddin->OnStartupComplete(NoCustomData());
    }
    return hr;
}

HRESULT CAddinLoader::Disconnect()
{
    // Cleared before the calls, so that the destructor does not repeat them even if
    // OnDisconnection fails.
    m_bConnected = false;
    m_spAddin->OnBeginShutdown(NoCustomData());
    return m_spAddin->OnDisconnection(DISCONNECT_AT_SHUTDOWN, NoCustomData());
}

HRESULT CAddinLoader::CanUnloadNow() const
{
    // GetModuleHandleW adds no reference, so asking does not itself keep the DLL loaded.
    const FARPROC pfnExport = GetProcAddress(GetModuleHandleW(m_strModulePath.c_str()), "DllCanUnloadNow");
    if (!pfnExport)
        throw CError(m_strModulePath + L" is not loaded, or does not export DllCanUnloadNow");
    return reinterpret_cast<LPFNCANUNLOADNOW>(reinterpret_cast<void*>(pfnExport))();
}

} // namespace host
