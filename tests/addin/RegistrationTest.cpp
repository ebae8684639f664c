// What regsvr32 does to the registry. Run this program only in a Wine prefix of its own.
#include "platform/Handle.h"
#include "tests/support/TempFolder.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <set>

namespace
{

using testing::IsEmpty;

// A line "path" for each key, and "path: name = data" for each value.
using CLines = std::set<std::wstring>;

// Written out here and not taken from the DLL's headers, so a change of an id there fails the
// tests.
const std::wstring CLASS_ID = L"{D7FB8964-285F-45BD-B14D-97FAAA1041C2}";
const std::wstring LIBRARY_ID = L"{0F975B9B-F24A-4C26-AE23-A1F023D70399}";
const std::wstring INTERFACE_ID = L"{FE83D913-4B3C-4B55-B078-0B19B0A747AC}";
const std::wstring APP_ID = L"{00DD7CD5-2CFA-4DC7-87CA-F71B94EB41DD}";

const std::wstring CLASSES = L"HKLM\\Software\\Classes\\";
const std::wstring CLASS_KEY = CLASSES + L"CLSID\\" + CLASS_ID;
const std::wstring OFFICE = L"HKLM\\Software\\Microsoft\\Office";
const std::wstring ADDINS = OFFICE + L"\\Outlook\\Addins";

// Drops the root's name, which the registry functions take as a handle: "HKLM\Software\Classes"
// gives "Software\Classes".
const wchar_t* BelowRoot(const std::wstring& strPath)
{
    return strPath.c_str() + strPath.find(L'\\') + 1;
}

// Adds a key, its values and everything below it to the lines, calling itself for each subkey.
// strPath is the readable path for the lines, while the key is opened by name under its parent.
void ReadKey(HKEY hParent, const wchar_t* szName, const std::wstring& strPath, CLines& lines)
{
    HKEY hKey = nullptr;
    // Opens a symbolic link as a key of its own and does not follow it, so the target's contents
    // are not listed twice. A key that cannot be opened fails the test.
    ASSERT_EQ(RegOpenKeyExW(hParent, szName, REG_OPTION_OPEN_LINK, KEY_READ, &hKey), ERROR_SUCCESS) << strPath.c_str();
    const COwnedHandle<HKEY, RegCloseKey> owner(hKey);
    lines.insert(strPath);

    wchar_t szChild[MAX_PATH];
    for (DWORD i = 0;; ++i)
    {
        // Static, so that deep recursion does not put 64 KB on the stack at each level. Sharing it
        // works because each value is copied into a string before the function calls itself.
        static wchar_t s_data[32768];
        // The call overwrites the sizes with what it used, so they must be set anew for each
        // value.
        DWORD nLength = MAX_PATH, nType = 0, nBytes = sizeof s_data;
        if (RegEnumValueW(hKey, i, szChild, &nLength, nullptr, &nType, reinterpret_cast<BYTE*>(s_data), &nBytes))
            break;
        // A DWORD is put together from two 16-bit halves, low half first: 3 is stored as 3 and 0
        // and printed as "3". Strings get quotes, so the text '3' and the number 3 differ. Other
        // types are taken over as raw characters.
        const std::wstring strData = nType == REG_DWORD ? std::to_wstring(MAKELONG(s_data[0], s_data[1]))
                                     : nType == REG_SZ  ? L"'" + std::wstring(nBytes ? s_data : L"") + L"'"
                                                        : std::wstring(s_data, nBytes / sizeof(wchar_t));
        // A key's default value has an empty name, which leaves two spaces after the colon, as in
        // "path:  = 'data'".
        lines.insert(strPath + L": " + szChild + L" = " + strData);
    }
    // Each level has its own szChild and index, so the loop goes on where it was after the
    // recursion returns.
    for (DWORD i = 0; RegEnumKeyW(hKey, i, szChild, MAX_PATH) == ERROR_SUCCESS; ++i)
        ReadKey(hKey, szChild, strPath + L'\\' + szChild, lines);
}

// A snapshot of the Software branches of both the machine and the user, so that a stray write
// elsewhere in them is noticed too.
CLines ReadRegistry()
{
    CLines lines;
    ReadKey(HKEY_LOCAL_MACHINE, L"Software", L"HKLM\\Software", lines);
    ReadKey(HKEY_CURRENT_USER, L"Software", L"HKCU\\Software", lines);
    return lines;
}

CLines operator-(const CLines& left, const CLines& right)
{
    CLines rest;
    // Needs sorted ranges, which a set provides.
    std::ranges::set_difference(left, right, std::inserter(rest, rest.end()));
    return rest;
}

// Reports each differing line by itself, as a plain comparison would print both registries in
// full.
void ExpectSame(const CLines& actual, const CLines& expected)
{
    for (const std::wstring& strLine : actual - expected)
        ADD_FAILURE() << "unexpected: " << strLine.c_str();
    for (const std::wstring& strLine : expected - actual)
        ADD_FAILURE() << "missing: " << strLine.c_str();
}

// Writes what some other program might, and gives the lines of that key and value.
CLines WriteForeignValue(const std::wstring& strPath)
{
    const DWORD nData = 1;
    RegSetKeyValueW(HKEY_LOCAL_MACHINE, BelowRoot(strPath), L"Foreign", REG_DWORD, &nData, sizeof nData);
    return {strPath, strPath + L": Foreign = 1"};
}

// The keys and values expected from registration, apart from those of the type library and the
// proxy. Values are written without their path; one that begins with " = " is the key's default
// value.
CLines LinesOfTheScripts(const std::wstring& strDll)
{
    const struct
    {
        std::wstring strKey;
        std::vector<std::wstring> arrValues;
    } keys[] = {
        {CLASSES + L"AppID\\" + APP_ID, {L" = 'Quorlix'"}},
        {CLASSES + L"AppID\\zenvolix.dll", {L"AppID = '" + APP_ID + L"'"}},
        {CLASSES + L"Quorlix.Addin.1", {L" = 'Addin Class'"}},
        {CLASSES + L"Quorlix.Addin.1\\CLSID", {L" = '" + CLASS_ID + L"'"}},
        {CLASSES + L"Quorlix.Addin", {L" = 'Addin Class'"}},
        {CLASSES + L"Quorlix.Addin\\CLSID", {L" = '" + CLASS_ID + L"'"}},
        {CLASSES + L"Quorlix.Addin\\CurVer", {L" = 'Quorlix.Addin.1'"}},
        {CLASS_KEY, {L" = 'Addin Class'", L"AppID = '" + APP_ID + L"'"}},
        {CLASS_KEY + L"\\ProgID", {L" = 'Quorlix.Addin.1'"}},
        {CLASS_KEY + L"\\VersionIndependentProgID", {L" = 'Quorlix.Addin'"}},
        {CLASS_KEY + L"\\Programmable"},
        {CLASS_KEY + L"\\InprocServer32", {L" = '" + strDll + L"'", L"ThreadingModel = 'Apartment'"}},
        {CLASS_KEY + L"\\TypeLib", {L" = '" + LIBRARY_ID + L"'"}},
        {OFFICE},
        {OFFICE + L"\\Outlook"},
        {ADDINS},
        {ADDINS + L"\\Quorlix.Addin",
         {L"FriendlyName = 'Quorlix'", L"Description = 'Quorlix for Outlook'", L"LoadBehavior = 3",
          L"CommandLineSafe = 0"}},
    };

    CLines lines;
    // A key gets a line even if it has no values, as with Programmable.
    for (const auto& [strKey, arrValues] : keys)
    {
        lines.insert(strKey);
        for (const std::wstring& strValue : arrValues)
            lines.insert(strKey + L": " + strValue);
    }
    return lines;
}

// The system lays these keys out, and names them by the library's or the interface's id.
bool IsOfTypeLibraryOrProxy(const std::wstring& strLine)
{
    // Looks at the path alone. The class's TypeLib key holds the library's id as its data, and
    // that line must stay among those compared exactly.
    const std::wstring strKey = strLine.substr(0, strLine.find(L':'));
    return strKey.find(LIBRARY_ID) != strKey.npos || strKey.find(INTERFACE_ID) != strKey.npos;
}

// Works on a copy of the DLL in a folder with an awkward name, so the paths written to the
// registry prove that quoting and Unicode survive.
class Registration : public testing::Test
{
protected:
    Registration()
    {
        std::filesystem::create_directory(m_dll.parent_path());
        std::filesystem::copy_file(ADDIN_DLL, m_dll);
    }

    void Regsvr32(const std::wstring& strOptions = L"") const
    {
        // The quotes keep the path together as one argument despite its spaces.
        std::wstring strCommand = L"regsvr32 /s " + strOptions + L" \"" + m_dll.native() + L'"';
        STARTUPINFOW startup{sizeof startup};
        PROCESS_INFORMATION started{};
        // CreateProcessW may write to the command line, so it gets the string's own buffer and not
        // a constant.
        ASSERT_TRUE(CreateProcessW(nullptr, strCommand.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                                   &started));
        // Both handles belong to the caller and are closed when this function returns.
        const CHandle process(started.hProcess), thread(started.hThread);

        DWORD nExitCode = STILL_ACTIVE;
        WaitForSingleObject(process.get(), INFINITE);
        GetExitCodeProcess(process.get(), &nExitCode);
        EXPECT_EQ(nExitCode, 0U) << strCommand.c_str();
    }

    const CTempFolder m_folder;
    // A quote and a percent sign mean something in a registry script.
    const std::filesystem::path m_dll = m_folder.Path() / L"Zoë's 100% 旧" / L"zenvolix.dll";
};

// Compares snapshots of the registry before, after and after removal, so each key that is written
// or left behind shows up.
TEST_F(Registration, WritesExactlyItsKeysEvenOverOldOnesAndRemovesExactlyThose)
{
    const CLines before = ReadRegistry();
    Regsvr32();
    const CLines registered = ReadRegistry();
    // Registration may add lines but must not change or remove any that were there.
    EXPECT_THAT(before - registered, IsEmpty());

    CLines added = registered - before;
    const std::wstring strLibrary = CLASSES + L"Typelib\\" + LIBRARY_ID + L"\\1.0";
    // From the keys the system lays out, only these lines are checked. The remaining ones are left
    // open because their form is up to the system.
    const CLines essentials = {strLibrary + L":  = 'Quorlix 1.0 Type Library'",
                               strLibrary + L"\\0\\win64:  = '" + m_dll.native() + L"'",
                               strLibrary + L"\\HELPDIR:  = '" + m_dll.parent_path().native() + L"'",
                               CLASSES + L"Interface\\" + INTERFACE_ID + L"\\ProxyStubClsid32:  = '" + INTERFACE_ID +
                                   L"'",
                               CLASSES + L"Interface\\" + INTERFACE_ID + L"\\NumMethods:  = '7'",
                               CLASSES + L"CLSID\\" + INTERFACE_ID + L"\\InProcServer32:  = '" + m_dll.native() + L"'"};
    EXPECT_THAT(essentials - added, IsEmpty());
    // Must follow the check of the essentials, which are themselves among the lines erased here.
    std::erase_if(added, IsOfTypeLibraryOrProxy);
    ExpectSame(added, LinesOfTheScripts(m_dll));

    // Puts a foreign value and a nested foreign key into the class's own key. Registering again
    // must clear both, so the result equals the first registration line for line.
    WriteForeignValue(CLASS_KEY);
    WriteForeignValue(CLASS_KEY + L"\\Stale\\Deeper");
    Regsvr32();
    ExpectSame(ReadRegistry(), registered);

    // Removal has to restore the starting state, including the Office keys that registration had
    // to create.
    Regsvr32(L"/u");
    ExpectSame(ReadRegistry(), before);
}

// A key above or within the add-in's own may be shared. Each case pairs the place of a foreign
// value with the keys that have to remain because they lead to it.
TEST_F(Registration, LeavesAKeyThatHoldsSomeoneElsesValuesOrKeys)
{
    const std::pair<std::wstring, CLines> cases[] = {
        {ADDINS, {OFFICE, OFFICE + L"\\Outlook"}},
        {ADDINS + L"\\Other.Addin", {OFFICE, OFFICE + L"\\Outlook", ADDINS}},
        {ADDINS + L"\\Quorlix.Addin\\Notes", {OFFICE, OFFICE + L"\\Outlook", ADDINS, ADDINS + L"\\Quorlix.Addin"}},
    };
    // Takes a copy of each case, since merge adds to the set of lines that should stay.
    for (auto [strForeignKey, staying] : cases)
    {
        SCOPED_TRACE(strForeignKey.c_str());
        staying.merge(WriteForeignValue(strForeignKey));
        // The foreign value is already there, so registration must put up with it and removal must
        // notice it.
        Regsvr32();
        Regsvr32(L"/u");

        CLines left;
        ReadKey(HKEY_LOCAL_MACHINE, BelowRoot(OFFICE), OFFICE, left);
        // Nothing but the foreign value and the keys above it may be left. In the first case that
        // means the Addins key stays, while the add-in's key below it is gone.
        ExpectSame(left, staying);
        // Clears the whole Office key, so the next case starts without the foreign value of this
        // one.
        RegDeleteTreeW(HKEY_LOCAL_MACHINE, BelowRoot(OFFICE));
    }
}

} // namespace
