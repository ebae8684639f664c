#pragma once

#include "search/ItemSet.h"
#include "search/KindProfile.h"

#include <optional>

// Recognises duplicates among the items that it is shown and decides which copy of a pair stays. The
// index always holds the copy that stays, and that copy was there when the other was handed out.
class CDuplicateFinder
{
public:
    // Called before each comparison and each digest; it may throw in order to break off a long walk.
    using CCheckpoint = std::function<void()>;

    // The set gathers the copies that are handed out, and serves all finders of a task.
    // Throws std::bad_alloc if an index of this size cannot be had.
    CDuplicateFinder(const SKindProfile& kind, const CCompareFlags& abFlags, const CNameSpace& nameSpace,
                     CItemSet& handedOut, int nSlots, CCheckpoint checkpoint);

    // The bucket key of the item whose ids and time the entry holds; also fills the entry's cached texts.
    // Nothing if the item cannot be filed: an id is missing, or the body is in the key but unreadable.
    std::optional<std::wstring> ReadKey(const CItem& item, SDupItem& entry) const;

    // Files the item. If it is one of a pair, gives the copy to process, which may be this item or one
    // filed before; otherwise nothing.
    CItem File(CItem item, SDupItem entry, std::wstring_view key);

private:
    bool IsDuplicate(SDupItem& stored, SDupItem& entry, const CItem& item) const;
    const SDigest& GetDigest(SDupItem& entry, const CItem& item) const;
    CItem Fetch(const SDupItem& entry) const;
    bool WasMetBefore(const SDupItem& entry);
    bool Displaces(const SDupItem& entry, const SDupItem& stored) const;

    const SKindProfile& m_kind;
    const CCompareFlags& m_abFlags;
    const CNameSpace& m_nameSpace;
    CItemSet& m_handedOut;
    CCheckpoint m_checkpoint;
    CDuplicateIndex m_index;
};
