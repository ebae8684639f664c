#include "outlook/Application.h"

const CInterface CApplication::TYPE{OfficeInterfaceID(0x00063001)}; // _Application
const CInterface CNameSpace::TYPE{OfficeInterfaceID(0x00063002)};   // _NameSpace
const CInterface CExplorer::TYPE{OfficeInterfaceID(0x00063003)};    // _Explorer

CResult<CFolders> CNameSpace::GetFolders() const
{
    return As<CFolders>(Get(L"Folders"));
}

CResult<CFolder> CNameSpace::GetDefaultFolder(OlDefaultFolders eFolder) const
{
    return As<CFolder>(Call(L"GetDefaultFolder", {CVariant::FromNumber(eFolder)}));
}

CResult<CFolder> CNameSpace::GetFolderFromID(std::wstring_view entryID, std::wstring_view storeID) const
{
    return As<CFolder>(Call(L"GetFolderFromID", {CVariant::FromText(entryID), CVariant::FromText(storeID)}));
}

CItem CNameSpace::GetItemFromID(std::wstring_view entryID, std::wstring_view storeID, const CInterface& type) const
{
    return CItem::FromFetched(Call(L"GetItemFromID", {CVariant::FromText(entryID), CVariant::FromText(storeID)}), type);
}

CResult<CCommandBars> CExplorer::GetCommandBars() const
{
    return As<CCommandBars>(Get(L"CommandBars"));
}

CApplication CApplication::From(IDispatch* pObject)
{
    return {TYPE.QueryIfSupported(pObject), TYPE};
}

CResult<CExplorer> CApplication::ActiveExplorer() const
{
    return As<CExplorer>(Call(L"ActiveExplorer"));
}

CResult<CNameSpace> CApplication::GetNamespace() const
{
    return As<CNameSpace>(Call(L"GetNamespace", {CVariant::FromText(L"MAPI")}));
}
