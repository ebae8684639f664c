#pragma once

#include "outlook/Application.h"
#include "search/Actions.h"
#include "search/ItemSet.h"

// Carries out a task's action. This is the only code that changes the user's items.
class CActionStep
{
public:
    // The folder is the destination or Deleted Items, for the operations that need one.
    CActionStep(EOperation eOperation, const CNameSpace& nameSpace, CFolder folder);

    // False if the action failed. The key is the duplicate's bucket key.
    bool Apply(const CItem& duplicate, const std::wstring& strKey);

    // The scan may come across what Apply left in Deleted Items, and must not take it for a copy that
    // stays. Such an item is known by its id or, if Outlook did not tell that, suspected by its key.
    bool HasMovedToDeletedItems(const CBstr& entryID) const;
    bool MayHaveMovedTo(std::wstring_view folderEntryID, const std::wstring& strKey) const;

private:
    bool CopyToFolder(const CItem& duplicate, const std::wstring& strKey);
    void RemoveStrayCopy(CItem& copy, const std::wstring& strKey);
    bool MoveToDeletedItems(const CItem& duplicate, const std::wstring& strKey, bool bDestroy);
    void Remember(const CItem& moved, const std::wstring& strKey);
    bool IsInDeletedItems(const CItem& item) const;

    EOperation m_eOperation;
    const CNameSpace& m_nameSpace;
    CFolder m_folder;
    CBstr m_bstrDeletedItemsEntryID;
    CBstr m_bstrDeletedItemsStoreID;
    CItemSet m_movedToDeletedItems;
    std::set<std::wstring> m_suspectKeys;
};
