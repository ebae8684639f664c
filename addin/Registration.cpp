#include "addin/Registration.h"

#include "addin/Addin.h"
#include "platform/ComError.h"
#include "platform/Module.h"
#include "platform/Registrar.h"
#include "platform/TypeLibrary.h"
#include "res/resource.h"

namespace
{

constexpr const wchar_t* APPID = L"{00DD7CD5-2CFA-4DC7-87CA-F71B94EB41DD}";

// What is registered must not depend on the language of whoever registers it.
class CSystemLocale
{
public:
    CSystemLocale() { SetThreadLocale(LOCALE_SYSTEM_DEFAULT); }
    CSystemLocale(const CSystemLocale&) = delete;
    CSystemLocale& operator=(const CSystemLocale&) = delete;
    ~CSystemLocale() { SetThreadLocale(m_lcidSaved); }

private:
    LCID m_lcidSaved = GetThreadLocale();
};

// Runs one of the DLL's registry scripts forward, or else in reverse.
void RunRegistryScript(int nResource, bool bRegister)
{
    const std::string_view ascii = LoadResourceBytes(L"REGISTRY", nResource);
    const std::wstring strModule = GetThisModulePath();
    const CRegistryScript script =
        ParseRegistryScript(std::wstring(ascii.begin(), ascii.end()),
                            {{L"MODULE", strModule}, {L"MODULE_RAW", strModule}, {L"APPID", APPID}});
    if (bRegister)
        RunScriptForward(script);
    else
        RunScriptInReverse(script);
}

} // namespace

HRESULT CAddin::UpdateRegistry(BOOL bRegister)
{
    return ComBoundary([=] {
        RunRegistryScript(IDR_ADDIN, bRegister);
        return S_OK;
    });
}

void RegisterServer()
{
    const CSystemLocale locale;
    RunRegistryScript(IDR_QUORLIX, true);
    ThrowIfFailed(CAddin::UpdateRegistry(TRUE));
    RegisterOwnTypeLibrary();
}

void UnregisterServer()
{
    const CSystemLocale locale;
    ThrowIfFailed(CAddin::UpdateRegistry(FALSE));
    UnregisterOwnTypeLibrary();
    RunRegistryScript(IDR_QUORLIX, false);
}
