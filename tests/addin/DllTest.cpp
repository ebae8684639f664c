// The built DLL as the loader and COM see it.
#include "platform/ComObject.h"
#include "platform/Handle.h"
#include "platform/Marshalling.h"
#include "res/quorlix.h"
#include "tests/host/AddinLoader.h"
#include "tests/host/Outlook.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <thread>

namespace
{

using namespace std::chrono_literals;
using testing::ElementsAre;

// Loads the DLL directly and reads its headers in memory, next to calling its exports as COM
// would.
class Dll : public testing::Test
{
protected:
    // Runs before the members are destroyed, so the DLL is let go while the apartment still
    // exists.
    ~Dll() override { FreeLibrary(m_hDll); }

    template <class T>
    const T* At(DWORD nOffset) const
    {
        // A module handle is the address at which the image is loaded, and the offsets in its
        // headers count from there.
        return reinterpret_cast<const T*>(reinterpret_cast<const char*>(m_hDll) + nOffset);
    }

    template <class T>
    const T* Directory(int nIndex) const
    {
        // The DOS header at offset 0 says where the NT headers begin, and these hold the table of
        // directories. The 64-bit layout is assumed.
        const auto* pHeaders = At<IMAGE_NT_HEADERS64>(At<IMAGE_DOS_HEADER>(0)->e_lfanew);
        return At<T>(pHeaders->OptionalHeader.DataDirectory[nIndex].VirtualAddress);
    }

    template <class TFunction>
    TFunction Export(const char* szName) const
    {
        return reinterpret_cast<TFunction>(reinterpret_cast<void*>(GetProcAddress(m_hDll, szName)));
    }

    HRESULT CanUnloadNow() const { return Export<LPFNCANUNLOADNOW>("DllCanUnloadNow")(); }

    HRESULT GetFactory(REFCLSID clsid, CComPtr<IClassFactory>& spFactory) const
    {
        return Export<LPFNGETCLASSOBJECT>("DllGetClassObject")(clsid, IID_IClassFactory, spFactory.PutVoid());
    }

    // Declared before the module handle, so COM is ready when the DLL is loaded.
    const host::CApartment m_apartment;
    const HMODULE m_hDll = LoadLibraryW(ADDIN_DLL);
};

// Goes through COM's own activation rather than the loaded module's export. A failure throws
// host::CError, so callers need no check of the pointer.
template <class T>
CComPtr<T> CreateAddin(REFIID riid, IUnknown* pOuter = nullptr)
{
    CComPtr<T> spAddin;
    host::Check(CoCreateInstance(CLSID_Addin, pOuter, CLSCTX_INPROC_SERVER, riid, spAddin.PutVoid()), L"Creating");
    return spAddin;
}

// Gives an empty pointer if the interface is refused.
CComPtr<IUnknown> Query(IUnknown* pObject, REFIID riid)
{
    CComPtr<IUnknown> spInterface;
    pObject->QueryInterface(riid, spInterface.PutVoid());
    return spInterface;
}

// An outer object that offers no interface of its own, so what the aggregation test sees beyond
// IUnknown comes from the add-in.
class CPlainObject : public IUnknown
{
protected:
    IUnknown* FindInterface(REFIID) { return nullptr; }
};

TEST_F(Dll, HasFourExportsAndImportsOnlyWindowsOwnLibraries)
{
    std::vector<std::string> arrExports;
    const auto* pExports = Directory<IMAGE_EXPORT_DIRECTORY>(IMAGE_DIRECTORY_ENTRY_EXPORT);
    // The name table is an array of offsets, each leading to a string. The linker sorts it by name
    // for binary search, so the expected order is alphabetical.
    for (DWORD i = 0; i < pExports->NumberOfNames; ++i)
        arrExports.push_back(At<char>(At<DWORD>(pExports->AddressOfNames)[i]));
    EXPECT_THAT(arrExports,
                ElementsAre("DllCanUnloadNow", "DllGetClassObject", "DllRegisterServer", "DllUnregisterServer"));
    // A function exported by number alone would have no name above but would be counted here.
    EXPECT_EQ(pExports->NumberOfFunctions, 4U);

    std::vector<std::string> arrImports;
    // The import table has no count; a descriptor whose name offset is 0 ends it.
    for (const auto* pImport = Directory<IMAGE_IMPORT_DESCRIPTOR>(IMAGE_DIRECTORY_ENTRY_IMPORT); pImport->Name;
         ++pImport)
        CharLowerA(arrImports.emplace_back(At<char>(pImport->Name)).data());
    EXPECT_THAT(arrImports, testing::Contains("kernel32.dll"));
    // A subset, so a library may drop out, but a new dependency such as a compiler's runtime DLL
    // would fail the test.
    EXPECT_THAT(arrImports, testing::IsSubsetOf({"advapi32.dll", "comctl32.dll", "comdlg32.dll", "gdi32.dll",
                                                 "kernel32.dll", "msvcrt.dll", "ole32.dll", "oleaut32.dll",
                                                 "rpcrt4.dll", "shell32.dll", "user32.dll"}));
}

// Walks through the three things that can keep the DLL in memory, leaving just one of them at a
// time to show that each is enough.
TEST_F(Dll, StaysLoadedForItsFactoryItsLocksAndItsObjects)
{
    CComPtr<IClassFactory> spFactory;
    // The type library's id is a valid GUID but names no class.
    EXPECT_EQ(GetFactory(LIBID_QuorlixLib, spFactory), CLASS_E_CLASSNOTAVAILABLE);
    EXPECT_EQ(CanUnloadNow(), S_OK);

    ASSERT_EQ(GetFactory(CLSID_Addin, spFactory), S_OK);
    EXPECT_EQ(CanUnloadNow(), S_FALSE);
    spFactory->LockServer(TRUE);
    // Only the lock is left now.
    spFactory = {};
    EXPECT_EQ(CanUnloadNow(), S_FALSE);

    ASSERT_EQ(GetFactory(CLSID_Addin, spFactory), S_OK);
    // Another factory lifts the lock, so the count belongs to the module and not to the factory
    // that raised it.
    spFactory->LockServer(FALSE);
    CComPtr<IUnknown> spAddin;
    // An object made for an interface it lacks must be destroyed again, or the last check would
    // still find the DLL in use.
    EXPECT_EQ(spFactory->CreateInstance(nullptr, IID_IStream, spAddin.PutVoid()), E_NOINTERFACE);
    EXPECT_EQ(spFactory->CreateInstance(nullptr, IID_IAddin, spAddin.PutVoid()), S_OK);
    spFactory = {};
    EXPECT_EQ(CanUnloadNow(), S_FALSE);
    spAddin = {};
    EXPECT_EQ(CanUnloadNow(), S_OK);
}

// Tests COM's identity rule: whichever interface one starts from, asking for IUnknown gives the
// same pointer. In an aggregate that pointer is the outer object's.
TEST_F(Dll, AnswersItsInterfacesAsOneObjectAloneOrAggregated)
{
    const CComPtr<IUnknown> spAlone = CreateAddin<IUnknown>(IID_IUnknown);
    const CComPtr<CPlainObject> spOuter = CComObject<CPlainObject>::Create();
    const CComPtr<IUnknown> spInner = CreateAddin<IUnknown>(IID_IUnknown, spOuter.Get());
    // An outer object may ask for nothing but IUnknown at creation, since it needs the inner
    // object's own IUnknown to control its life.
    EXPECT_THROW(CreateAddin<IAddin>(IID_IAddin, spOuter.Get()), host::CError);

    for (const IID& iid : {IID_IAddin, IID_IDispatch, IID_ISupportErrorInfo, host::EXTENSIBILITY_ID})
    {
        ASSERT_TRUE(Query(spAlone.Get(), iid));
        EXPECT_EQ(Query(Query(spAlone.Get(), iid).Get(), IID_IUnknown).Get(), spAlone.Get());
        // The inner object's interfaces pass QueryInterface on to the outer one, so they must not
        // reveal the inner IUnknown.
        EXPECT_EQ(Query(Query(spInner.Get(), iid).Get(), IID_IUnknown).Get(), Query(spOuter.Get(), IID_IUnknown).Get());
    }
    // The object has two interfaces derived from IDispatch, and a plain request for IDispatch must
    // give the one Outlook calls.
    EXPECT_EQ(Query(spAlone.Get(), IID_IDispatch).Get(), Query(spAlone.Get(), host::EXTENSIBILITY_ID).Get());

    const auto spErrorInfo = CreateAddin<ISupportErrorInfo>(IID_ISupportErrorInfo);
    EXPECT_EQ(spErrorInfo->InterfaceSupportsErrorInfo(IID_IAddin), S_OK);
    EXPECT_EQ(spErrorInfo->InterfaceSupportsErrorInfo(host::EXTENSIBILITY_ID), S_FALSE);
}

// Reads the type information that the DLL carries, starting from a live object and going on to the
// library that contains it.
TEST_F(Dll, DescribesIAddinAsDualInALibraryOfTwoTypes)
{
    CComPtr<ITypeInfo> spType;
    ASSERT_EQ(CreateAddin<IAddin>(IID_IAddin)->GetTypeInfo(0, 0, spType.Put()), S_OK);
    TYPEATTR* pAttributes = nullptr;
    ASSERT_EQ(spType->GetTypeAttr(&pAttributes), S_OK);
    EXPECT_EQ(pAttributes->guid, IID_IAddin);
    EXPECT_EQ(pAttributes->wTypeFlags, TYPEFLAG_FDUAL | TYPEFLAG_FNONEXTENSIBLE | TYPEFLAG_FDISPATCHABLE);
    // The attributes belong to the type information and must be given back through the same
    // object, so this comes before spType is filled again.
    spType->ReleaseTypeAttr(pAttributes);

    CComPtr<ITypeLib> spLibrary;
    ASSERT_EQ(spType->GetContainingTypeLib(spLibrary.Put(), nullptr), S_OK);
    // The two types are the IAddin interface and the Addin class.
    EXPECT_EQ(spLibrary->GetTypeInfoCount(), 2U);
    EXPECT_EQ(spLibrary->GetTypeInfoOfGuid(CLSID_Addin, spType.Put()), S_OK);
}

// Marshals the interface to a thread in another apartment and calls it there, which works only if
// the registered proxy can be found and loaded.
TEST_F(Dll, CarriesIAddinToAnotherApartmentWithItsOwnProxy)
{
    CLSID proxy{};
    CoGetPSClsid(IID_IAddin, &proxy);
    // The proxy is registered under the interface's own id.
    EXPECT_EQ(proxy, IID_IAddin);

    const CComPtr<IAddin> spAddin = CreateAddin<IAddin>(IID_IAddin);
    IStream* pStream = nullptr;
    ASSERT_EQ(CoMarshalInterThreadInterfaceInStream(IID_IAddin, spAddin.Get(), &pStream), S_OK);

    const CHandle done(CreateEventW(nullptr, TRUE, FALSE, nullptr));
    // A lambda of its own, because a failed ASSERT returns from the enclosing function. The return
    // then leaves only this lambda, and the event is still set.
    const auto CallThroughProxy = [&] {
        const CMultithreadedApartment apartment;
        CComPtr<IAddin> spProxy;
        ASSERT_EQ(CoGetInterfaceAndReleaseStream(pStream, IID_IAddin, spProxy.PutVoid()), S_OK);
        // A different pointer shows that the calls go through a proxy and not straight to the
        // object.
        EXPECT_NE(spProxy.Get(), spAddin.Get());
        // The object's other IDispatch, that of _IDTExtensibility2, would answer 0.
        UINT nCount = 0;
        EXPECT_EQ(spProxy->GetTypeInfoCount(&nCount), S_OK);
        EXPECT_EQ(nCount, 1U);
    };
    const std::jthread caller([&] {
        CallThroughProxy();
        SetEvent(done.get());
    });
    // The proxy's call is carried out on this thread, so it must keep serving calls while it
    // waits; a plain wait would block both threads.
    EXPECT_TRUE(WaitServingCalls(done.get(), 120s));
}

// With no explorer the connection ends before the notice, but after it has kept the application.
host::Answer GiveNothing(const host::SCall&)
{
    return host::Answer::Nothing;
}

// Checks that a normal unload gives up the reference that the DLL keeps in a global, which neither
// Disconnect nor Release touches.
TEST(DllUnload, ReleasesOutlooksApplication)
{
    host::COutlook outlook;
    outlook.Intercept(GiveNothing);
    {
        host::CAddinLoader loader;
        EXPECT_EQ(loader.Connect(outlook.Application().Get()), S_OK);
        // The connection leaves the add-in's folder as the current directory.
        EXPECT_TRUE(equivalent(std::filesystem::current_path(), std::filesystem::path(ADDIN_DLL).parent_path()));
        loader.Disconnect();
        loader.Release();
        // The add-in object is gone, but the DLL's global still holds the application. It is
        // released when the loader goes out of scope and the DLL is unloaded.
        EXPECT_EQ(outlook.Counters().nLiveApplications, 1);
    }
    EXPECT_FALSE(GetModuleHandleW(L"zenvolix.dll"));
    EXPECT_EQ(outlook.Counters().nLiveApplications, 0);
}

// Stands for an Outlook that has shut down: to release its last reference is fatal.
class CFatalApplication : public IDispatch
{
public:
    STDMETHODIMP GetTypeInfoCount(UINT*) override { return E_FAIL; }
    STDMETHODIMP GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_FAIL; }
    STDMETHODIMP GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override { return E_FAIL; }
    STDMETHODIMP Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*, UINT*) override
    {
        return E_FAIL;
    }

protected:
    // Ends the process with a failure code at once, so the exit code tells whether the last
    // reference was ever released.
    ~CFatalApplication() { TerminateProcess(GetCurrentProcess(), EXIT_FAILURE); }
    IUnknown* FindInterface(REFIID) { return this; }
};

// The opposite of a normal unload: at process end the application must not be released, as it may
// no longer be there to call.
TEST(DllUnload, AbandonsOutlooksApplicationWhenTheProcessEnds)
{
    const auto ConnectAndEnd = [] {
        const host::CApartment apartment;
        host::CAddinLoader loader;
        // The temporary's reference is gone after this statement. If the add-in had not kept one
        // of its own, the application would be destroyed here and the process would fail.
        loader.Connect(CComObject<CFatalApplication>::Create().Get());
        loader.Release();
        // Ends the process without unwinding, so the loader's destructor does not run and the DLL
        // is still loaded.
        ExitProcess(EXIT_SUCCESS);
    };
    // Runs the lambda in a child process, so the test program survives its exit.
    EXPECT_EXIT(ConnectAndEnd(), testing::ExitedWithCode(EXIT_SUCCESS), "");
}

} // namespace
