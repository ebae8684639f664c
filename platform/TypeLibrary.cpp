/*
 * Finds the type library that belongs to this module and registers it, unregisters it or looks up
 * an interface in it. Each public function loads the library afresh through LoadOwnTypeLibrary, so
 * no state is kept between calls.
 */
#include "platform/TypeLibrary.h"

#include "platform/ComError.h"
#include "platform/Module.h"

namespace
{

struct SLoadedLibrary
{
    // The file that was really loaded, since registration has to name that one.
    std::wstring strPath;
    CComPtr<ITypeLib> spLibrary;
};

// From the module's resource, or failing that from a ".tlb" file beside the module.
SLoadedLibrary LoadOwnTypeLibrary()
{
    SLoadedLibrary loaded{GetThisModulePath()};
    if (FAILED(LoadTypeLib(loaded.strPath.c_str(), loaded.spLibrary.Put())))
    {
        // Only the extension changes: "C:\app\addin.dll" becomes "C:\app\addin.tlb".
        loaded.strPath = loaded.strPath.substr(0, loaded.strPath.rfind(L'.')) + L".tlb";
        ThrowIfFailed(LoadTypeLib(loaded.strPath.c_str(), loaded.spLibrary.Put()));
    }
    return loaded;
}

TLIBATTR GetAttributes(ITypeLib& library)
{
    TLIBATTR* pAttributes = nullptr;
    ThrowIfFailed(library.GetLibAttr(&pAttributes));
    // The structure belongs to the library, so it is copied before it is given back.
    const TLIBATTR attributes = *pAttributes;
    library.ReleaseTLibAttr(pAttributes);
    return attributes;
}

} // namespace

void RegisterOwnTypeLibrary()
{
    SLoadedLibrary loaded = LoadOwnTypeLibrary();
    std::wstring strHelpFolder = loaded.strPath.substr(0, loaded.strPath.rfind(L'\\'));
    ThrowIfFailed(RegisterTypeLib(loaded.spLibrary.Get(), loaded.strPath.data(), strHelpFolder.data()));
}

void UnregisterOwnTypeLibrary()
{
    // The temporary library lives until the end of this statement, long enough for the attributes
    // to be copied.
    const TLIBATTR library = GetAttributes(*LoadOwnTypeLibrary().spLibrary.Get());
    ThrowIfFailed(
        UnRegisterTypeLib(library.guid, library.wMajorVerNum, library.wMinorVerNum, library.lcid, library.syskind));
}

CComPtr<ITypeInfo> LoadOwnTypeInfo(REFIID riid)
{
    CComPtr<ITypeInfo> spTypeInfo;
    ThrowIfFailed(LoadOwnTypeLibrary().spLibrary->GetTypeInfoOfGuid(riid, spTypeInfo.Put()));
    return spTypeInfo;
}
