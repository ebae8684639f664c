#include "search/DuplicateFinder.h"

#include "platform/Date.h"

namespace
{

// A few code units from the middle, where greetings and signatures do not make bodies look alike.
std::wstring_view GetBodyKeyPart(std::wstring_view body)
{
    constexpr size_t LENGTH = 20;
    return body.size() > LENGTH ? body.substr(body.size() / 2 - LENGTH / 2, LENGTH) : body;
}

bool HasIDs(const SDupItem& entry)
{
    return !entry.bstrEntryID.View().empty() && !entry.bstrStoreID->View().empty();
}

} // namespace

CDuplicateFinder::CDuplicateFinder(const SKindProfile& kind, const CCompareFlags& abFlags, const CNameSpace& nameSpace,
                                   CItemSet& handedOut, int nSlots, CCheckpoint checkpoint)
    : m_kind(kind), m_abFlags(abFlags), m_nameSpace(nameSpace), m_handedOut(handedOut),
      m_checkpoint(std::move(checkpoint)), m_index(nSlots)
{
}

std::optional<std::wstring> CDuplicateFinder::ReadKey(const CItem& item, SDupItem& entry) const
{
    // Without its ids an item could not be told from its own entry, nor be fetched again.
    if (!HasIDs(entry))
        return std::nullopt;

    std::wstring strKey;
    for (const size_t nField : m_kind.keyFields)
    {
        const SProperty& property = m_kind.fields[nField].comparison.Properties().front();
        if (property.pCache)
            entry.*property.pCache = item.GetText(property.szName).Value();
        if (!IsFlagSet(m_abFlags, nField))
            continue;

        if (property.pCache)
            strKey += (entry.*property.pCache).View();
        else if (const CResult<CBstr> body = item.GetText(property.szName); !body.Failed())
            strKey += GetBodyKeyPart(body.Value().View());
        else
            return std::nullopt;
    }
    return strKey;
}

CItem CDuplicateFinder::File(CItem item, SDupItem entry, std::wstring_view key)
{
    entry.nBucket = m_index.GetBucket(key);
    if (WasMetBefore(entry))
        return {};

    SDupItem* pStored = m_index.Find(entry.nBucket, [&](SDupItem& stored) { return IsDuplicate(stored, entry, item); });
    if (!pStored)
    {
        m_index.Add(std::move(entry));
        return {};
    }

    if (Displaces(entry, *pStored))
    {
        SwapPayloads(entry, *pStored);
        item = Fetch(entry);
    }
    if (item)
        m_handedOut.Add(entry.bstrEntryID);
    return item;
}

// Look-alikes, which only Outlook can tell apart, come by the thousand. So two that have cost a comparison
// get digests, which spare them the next. Only the comparer ever finds a duplicate.
bool CDuplicateFinder::IsDuplicate(SDupItem& stored, SDupItem& entry, const CItem& item) const
{
    m_checkpoint();
    if (!AreCachedTextsEqual(m_kind, stored, entry, m_abFlags))
        return false;
    if (stored.digest && stored.digest->RulesOut(GetDigest(entry, item)))
        return false;

    m_checkpoint();
    if (m_kind.pfnCompare(m_nameSpace, stored, entry, item, m_abFlags) == COMPARE_DUPLICATES)
        return true;

    GetDigest(entry, item);
    if (const CItem storedItem = stored.digest ? CItem() : Fetch(stored))
        GetDigest(stored, storedItem);
    return false;
}

// Reads it only the first time.
const SDigest& CDuplicateFinder::GetDigest(SDupItem& entry, const CItem& item) const
{
    if (!entry.digest)
    {
        m_checkpoint();
        entry.digest = ReadDigest(m_kind, item, m_abFlags);
    }
    return *entry.digest;
}

CItem CDuplicateFinder::Fetch(const SDupItem& entry) const
{
    return m_nameSpace.GetItemFromID(entry.bstrEntryID.View(), entry.bstrStoreID->View(), m_kind.itemType);
}

// When an item leaves a folder during the scan, those behind it shift and one of them comes up twice, as
// do all in a mailbox that is open twice. It must not pass for its own duplicate, nor be processed again.
bool CDuplicateFinder::WasMetBefore(const SDupItem& entry)
{
    return m_handedOut.Contains(entry.bstrEntryID) || m_index.Find(entry.nBucket, [&](const SDupItem& stored) {
        return IsSameItem(stored.bstrEntryID, entry.bstrEntryID);
    });
}

// The time rule. On equal times the copy that was met first stays.
bool CDuplicateFinder::Displaces(const SDupItem& entry, const SDupItem& stored) const
{
    return m_kind.eCopyThatStays == ECopyThatStays::Earliest ? IsEarlier(entry.dtTime, stored.dtTime)
                                                             : IsEarlier(stored.dtTime, entry.dtTime);
}
