#pragma once

#include "platform/Automation.h"

#include <map>
#include <set>

// A set of items, known by their ids.
class CItemSet
{
public:
    void Add(const CBstr& entryID, const CBstr& storeID)
    {
        m_entryIDsByStore[storeID.ToString()].insert(entryID.ToString());
    }

    bool Contains(const CBstr& entryID, const CBstr& storeID) const
    {
        const auto itStore = m_entryIDsByStore.find(storeID.View());
        return itStore != m_entryIDsByStore.end() && itStore->second.contains(entryID.View());
    }

private:
    std::map<std::wstring, std::set<std::wstring, std::less<>>, std::less<>> m_entryIDsByStore;
};
