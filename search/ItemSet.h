#pragma once

#include "platform/Automation.h"

#include <set>

// What makes an item the same item: its EntryID, whatever the StoreIDs say. A mailbox that is open twice
// shows its items under two of those, and taking them for copies would destroy them all. Real copies
// that share an EntryID merely both stay.
inline bool IsSameItem(const CBstr& leftEntryID, const CBstr& rightEntryID)
{
    return leftEntryID == rightEntryID;
}

// A set of items, told apart in that same way.
class CItemSet
{
public:
    void Add(const CBstr& entryID) { m_entryIDs.insert(entryID.ToString()); }
    bool Contains(const CBstr& entryID) const { return m_entryIDs.contains(entryID.View()); }

private:
    std::set<std::wstring, std::less<>> m_entryIDs;
};
