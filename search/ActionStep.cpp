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

bool CActionStep::Apply(const CItem& duplicate)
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
        return CopyToFolder(duplicate);
    case EOperation::CopyAndFlag:
        return CopyToFolder(duplicate) && SUCCEEDED(duplicate.SetRedFlag(true));
    case EOperation::Delete:
        return MoveToDeletedItems(duplicate, false);
    case EOperation::DeletePermanently:
        return MoveToDeletedItems(duplicate, true);
    case EOperation::MarkExpired:
        return SUCCEEDED(duplicate.SetExpiryTime(GetLocalNow() - ONE_MINUTE));
    case EOperation::None:
        break;
    }
    return true;
}

bool CActionStep::HasMovedToDeletedItems(const CBstr& entryID, const CBstr& storeID) const
{
    return m_movedToDeletedItems.Contains(entryID, storeID);
}

bool CActionStep::CopyToFolder(const CItem& duplicate) const
{
    // Outlook puts a copy next to its original, so it has to be moved on from there.
    const CItem copy = duplicate.Copy().Value();
    if (!copy)
        return false;

    try
    {
        if (!copy.Move(m_folder).Failed())
            return true;
    }
    catch (...)
    {
        RemoveStrayCopy(copy);
        throw;
    }
    RemoveStrayCopy(copy);
    return false;
}

// Leaves the user no more copies than before, even when the task is on its way out. Merely deleted,
// the copy would lie in Deleted Items, so that is the last resort.
void CActionStep::RemoveStrayCopy(const CItem& copy) const noexcept
{
    ComBoundary([&] {
        const CBusyRetry despiteStop(2s, [] { return false; });
        const CFolder deletedItems = m_nameSpace.GetDefaultFolder(olFolderDeletedItems).Value();
        const CItem moved = deletedItems ? copy.Move(deletedItems).Value() : CItem();
        return (moved ? moved : copy).Delete();
    });
}

// Outlook's Delete destroys an item only in Deleted Items, and there it always does. So an item is
// never deleted but moved, and Delete is called only in order to destroy it.
bool CActionStep::MoveToDeletedItems(const CItem& duplicate, bool bDestroy)
{
    if (IsInDeletedItems(duplicate))
        return !bDestroy || SUCCEEDED(duplicate.Delete());

    const CResult<CItem> moved = duplicate.Move(m_folder);
    if (!moved.Value())
        return !moved.Failed() && !bDestroy;
    if (bDestroy && SUCCEEDED(moved.Value().Delete()))
        return true;

    if (const CBstr entryID = moved.Value().GetEntryID().Value(); !entryID.View().empty())
        m_movedToDeletedItems.Add(entryID, m_bstrDeletedItemsStoreID);
    return !bDestroy;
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
