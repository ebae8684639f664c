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

    // False if the action failed.
    bool Apply(const CItem& duplicate);

    // Whether Apply left this item in Deleted Items, where the scan may come across it again.
    bool HasMovedToDeletedItems(const CBstr& entryID, const CBstr& storeID) const;

private:
    bool CopyToFolder(const CItem& duplicate) const;
    void RemoveStrayCopy(const CItem& copy) const noexcept;
    bool MoveToDeletedItems(const CItem& duplicate, bool bDestroy);
    bool IsInDeletedItems(const CItem& item) const;

    EOperation m_eOperation;
    const CNameSpace& m_nameSpace;
    CFolder m_folder;
    CBstr m_bstrDeletedItemsEntryID;
    CBstr m_bstrDeletedItemsStoreID;
    CItemSet m_movedToDeletedItems;
};
