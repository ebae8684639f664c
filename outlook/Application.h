// The top of the object model.
#pragma once

#include "outlook/CommandBars.h"
#include "outlook/Folder.h"

enum OlDefaultFolders
{
    olFolderDeletedItems = 3,
    olFolderOutbox = 4,
    olFolderSentMail = 5,
    olFolderInbox = 6,
    olFolderDrafts = 16,
};

class CNameSpace : public COutlookObject
{
public:
    static const CInterface TYPE;
    using COutlookObject::COutlookObject;

    // One folder for each store.
    CResult<CFolders> GetFolders() const;
    CResult<CFolder> GetDefaultFolder(OlDefaultFolders eFolder) const;
    CResult<CFolder> GetFolderFromID(std::wstring_view entryID, std::wstring_view storeID) const;
    // See CItem::FromFetched for the result.
    CItem GetItemFromID(std::wstring_view entryID, std::wstring_view storeID, const CInterface& type) const;
};

class CExplorer : public COutlookObject
{
public:
    static const CInterface TYPE;
    using COutlookObject::COutlookObject;

    CResult<CCommandBars> GetCommandBars() const;
};

class CApplication : public COutlookObject
{
public:
    static const CInterface TYPE;
    using COutlookObject::COutlookObject;

    // Nothing if the object is null or is not Outlook; any other failure throws CComError.
    static CApplication From(IDispatch* pObject);

    CResult<CExplorer> ActiveExplorer() const;
    // The "MAPI" name space, the only one there is.
    CResult<CNameSpace> GetNamespace() const;
};
