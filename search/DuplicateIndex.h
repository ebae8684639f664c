// The hash table in which a scan files the items that it has met, so that a new item is compared only
// with those of its own bucket. It belongs to one thread.
#pragma once

#include "platform/Automation.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

// Sums up an item's compared properties. It can show that two items differ, but never that they are equal.
struct SDigest
{
    size_t nHash = 0;
    bool bEqualsNothing = false;

    bool RulesOut(const SDigest& other) const { return bEqualsNothing || other.bEqualsNothing || nHash != other.nHash; }
};

// What the index keeps of an item: enough to turn most candidates down and to fetch the item again.
struct SDupItem
{
    static constexpr std::uint16_t USED = L'X';

    std::uint16_t wUsed = 0; // USED, or 0 in a free slot
    int nBucket = 0;
    CBstr bstrEntryID;
    std::shared_ptr<const CBstr> bstrStoreID; // one string serves all entries of a folder
    CBstr bstrKey1;
    CBstr bstrKey2;
    DATE dtTime = 0;
    std::optional<SDigest> digest; // only once the item has met a look-alike
    std::unique_ptr<SDupItem> pNext;
};

// The entry of the kinds that cache one text only, and leave bstrKey2 absent.
using SDupSimple = SDupItem;

// Makes each entry describe the other's item. Both keep their place in the index.
void SwapPayloads(SDupItem& left, SDupItem& right);

// The key's bucket, from 0 to nBuckets - 1. Only the case of a to z is ignored.
int HashNoCase(std::wstring_view key, int nBuckets);

class CDuplicateIndex
{
public:
    // Has at least one slot. Throws std::bad_alloc if the table cannot be had.
    explicit CDuplicateIndex(int nSlots);
    CDuplicateIndex(const CDuplicateIndex&) = delete;
    CDuplicateIndex& operator=(const CDuplicateIndex&) = delete;
    ~CDuplicateIndex();

    int GetBucket(std::wstring_view key) const;

    // The first entry of the bucket, in the order of filing, that passes the test; null if none does.
    SDupItem* Find(int nBucket, const std::function<bool(SDupItem&)>& test);

    // Files the entry at the end of the bucket that it names.
    void Add(SDupItem entry);

private:
    std::vector<SDupItem> m_arrSlots;
};
