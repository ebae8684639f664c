#include "outlook/Folder.h"

const CInterface CFolder::TYPE{OfficeInterfaceID(0x00063006)};  // MAPIFolder
const CInterface CFolders::TYPE{OfficeInterfaceID(0x00063040)}; // _Folders
const CInterface CItems::TYPE{OfficeInterfaceID(0x00063041)};   // _Items

CResult<int> CItems::GetCount() const
{
    return GetNumber(L"Count");
}

CItem CItems::GetItem(int nIndex, const CInterface& type) const
{
    return CItem::FromFetched(Call(L"Item", {CVariant::FromNumber(nIndex)}), type);
}

CResult<CBstr> CFolder::GetEntryID() const
{
    return GetText(L"EntryID");
}

CResult<CBstr> CFolder::GetStoreID() const
{
    return GetText(L"StoreID");
}

CResult<CBstr> CFolder::GetName() const
{
    return GetText(L"Name");
}

CResult<CBstr> CFolder::GetFolderPath() const
{
    return GetText(L"FolderPath");
}

CResult<int> CFolder::GetDefaultItemType() const
{
    return GetNumber(L"DefaultItemType");
}

CResult<CFolders> CFolder::GetFolders() const
{
    return As<CFolders>(Get(L"Folders"));
}

CResult<CItems> CFolder::GetItems() const
{
    return As<CItems>(Get(L"Items"));
}

CResult<CFolder> CFolders::GetFirst() const
{
    return As<CFolder>(Call(L"GetFirst"));
}

CResult<CFolder> CFolders::GetNext() const
{
    return As<CFolder>(Call(L"GetNext"));
}
