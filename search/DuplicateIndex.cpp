#include "search/DuplicateIndex.h"

#include <algorithm>
#include <utility>

void SwapPayloads(SDupItem& left, SDupItem& right)
{
    std::swap(left.bstrEntryID, right.bstrEntryID);
    std::swap(left.bstrStoreID, right.bstrStoreID);
    std::swap(left.bstrKey1, right.bstrKey1);
    std::swap(left.bstrKey2, right.bstrKey2);
    std::swap(left.dtTime, right.dtTime);
    std::swap(left.digest, right.digest);
}

int HashNoCase(std::wstring_view key, int nBuckets)
{
    std::uint32_t nHash = 0;
    for (const wchar_t unit : key)
        nHash = nHash * 11 + (unit >= L'a' && unit <= L'z' ? unit - 0x20U : unit);

    const std::uint32_t nMagnitude = static_cast<std::int32_t>(nHash) < 0 ? 0 - nHash : nHash;
    return static_cast<int>(nMagnitude % static_cast<std::uint32_t>(nBuckets));
}

CDuplicateIndex::CDuplicateIndex(int nSlots) : m_arrSlots(static_cast<size_t>(std::max(nSlots, 1))) {}

CDuplicateIndex::~CDuplicateIndex()
{
    // Left to itself, a chain would free its entries by recursion and a long one exhaust the stack.
    for (SDupItem& slot : m_arrSlots)
    {
        while (slot.pNext)
            slot.pNext = std::move(slot.pNext->pNext);
    }
}

int CDuplicateIndex::GetBucket(std::wstring_view key) const
{
    return HashNoCase(key, static_cast<int>(m_arrSlots.size()));
}

SDupItem* CDuplicateIndex::Find(int nBucket, const std::function<bool(SDupItem&)>& test)
{
    SDupItem& slot = m_arrSlots[static_cast<size_t>(nBucket)];
    SDupItem* pEntry = slot.wUsed ? &slot : nullptr;
    while (pEntry && !test(*pEntry))
        pEntry = pEntry->pNext.get();
    return pEntry;
}

void CDuplicateIndex::Add(SDupItem entry)
{
    entry.wUsed = SDupItem::USED;
    if (SDupItem* pLast = Find(entry.nBucket, [](const SDupItem& stored) { return !stored.pNext; }))
        pLast->pNext = std::make_unique<SDupItem>(std::move(entry));
    else
        m_arrSlots[static_cast<size_t>(entry.nBucket)] = std::move(entry);
}
