#include "search/ActionStep.h"

#include "outlook/BusyRetry.h"
#include "platform/ComError.h"
#include "platform/Date.h"

using namespace std::chrono_literals;

namespace
{

constexpr DATE ONE_MINUTE = 1.0 / (24 * 60);

} // namespace

CActionStep::CActionStep(EOperation eOperation, const CNameSpace& nameSpace, CFolder folder)
    : m_eOperation(eOperation), m_nameSpace(nameSpace), m_folder(std::move(folder))
{
    if (NeedsDeletedItems(eOperation))
    {
        m_bstrDeletedItemsEntryID = m_folder.GetEntryID().Value();
        m_bstrDeletedItemsStoreID = m_folder.GetStoreID().Value();
    }
}

bool CActionStep::Apply(const CItem& duplicate, const std::wstring& strKey)
{
    switch (m_eOperation)
    {
    case EOperation::Flag:
        return SUCCEEDED(duplicate.SetRedFlag(true));
    case EOperation::Unflag:
        return SUCCEEDED(duplicate.SetRedFlag(false));
    case EOperation::Move:
        return !duplicate.Move(m_folder).Failed();
    case EOperation::Copy:
        return CopyToFolder(duplicate, strKey);
    case EOperation::CopyAndFlag:
        return CopyToFolder(duplicate, strKey) && SUCCEEDED(duplicate.SetRedFlag(true));
    case EOperation::Delete:
        return MoveToDeletedItems(duplicate, strKey, false);
    case EOperation::DeletePermanently:
        return MoveToDeletedItems(duplicate, strKey, true);
    case EOperation::MarkExpired:
        return SUCCEEDED(duplicate.SetExpiryTime(GetLocalNow() - ONE_MINUTE));
    case EOperation::None:
        break;
    }
    return true;
}

bool CActionStep::HasMovedToDeletedItems(const CBstr& entryID) const
{
    return m_movedToDeletedItems.Contains(entryID);
}

// When in doubt, the folder is taken for Deleted Items, which only leaves an item alone.
bool CActionStep::MayHaveMovedTo(std::wstring_view folderEntryID, const std::wstring& strKey) const
{
    if (!m_suspectKeys.contains(strKey))
        return false;
    const CFolder deletedItems = m_nameSpace.GetDefaultFolder(olFolderDeletedItems).Value();
    const CBstr entryID = deletedItems ? deletedItems.GetEntryID().Value() : CBstr();
    return entryID.View().empty() || entryID.View() == folderEntryID;
}

bool CActionStep::CopyToFolder(const CItem& duplicate, const std::wstring& strKey)
{
    // Outlook puts a copy next to its original, so it has to be moved on from there.
    CItem copy = duplicate.Copy().Value();
    if (!copy)
        return false;

    try
    {
        if (!copy.Move(m_folder).Failed())
            return true;
        RemoveStrayCopy(copy, strKey);
        return false;
    }
    catch (...)
    {
        // The task is on its way out, but still leaves the user no more copies than before.
        ComBoundary([&] {
            const CBusyRetry despiteStop(2s, [] { return false; });
            RemoveStrayCopy(copy, strKey);
            return S_OK;
        });
        throw;
    }
}

// Merely deleted, the copy would lie in Deleted Items, so that is the last resort. The reference
// follows the copy, so that an attempt which was broken off can be made again.
void CActionStep::RemoveStrayCopy(CItem& copy, const std::wstring& strKey)
{
    const CFolder deletedItems = m_nameSpace.GetDefaultFolder(olFolderDeletedItems).Value();
    if (const CItem moved = deletedItems ? copy.Move(deletedItems).Value() : CItem())
        copy = moved;
    else
        m_suspectKeys.insert(strKey); // Delete will move it, perhaps to a new id
    Remember(copy, strKey);
    copy.Delete();
}

// Outlook's Delete destroys an item only in Deleted Items, and there it always does. So an item is
// never deleted but moved, and Delete is called only in order to destroy it.
bool CActionStep::MoveToDeletedItems(const CItem& duplicate, const std::wstring& strKey, bool bDestroy)
{
    if (IsInDeletedItems(duplicate))
        return !bDestroy || SUCCEEDED(duplicate.Delete());

    const CResult<CItem> moved = duplicate.Move(m_folder);
    if (moved.Failed())
        return false;
    if (bDestroy && moved.Value() && SUCCEEDED(moved.Value().Delete()))
        return true;

    Remember(moved.Value(), strKey);
    return !bDestroy;
}

void CActionStep::Remember(const CItem& moved, const std::wstring& strKey)
{
    if (const CBstr entryID = moved ? moved.GetEntryID().Value() : CBstr(); !entryID.View().empty())
        m_movedToDeletedItems.Add(entryID);
    else
        m_suspectKeys.insert(strKey);
}

// False when in doubt, which leads to a move and so destroys nothing.
bool CActionStep::IsInDeletedItems(const CItem& item) const
{
    if (m_bstrDeletedItemsEntryID.IsAbsent() || m_bstrDeletedItemsStoreID.IsAbsent())
        return false;
    const CFolder parent = item.GetParent().Value();
    return parent && parent.GetEntryID().Value() == m_bstrDeletedItemsEntryID &&
           parent.GetStoreID().Value() == m_bstrDeletedItemsStoreID;
}
