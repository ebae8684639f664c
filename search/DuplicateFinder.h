#pragma once

#include "search/ItemSet.h"
#include "search/KindProfile.h"

#include <optional>

// Recognises duplicates among the items that it is shown and decides which copy of a pair stays. The
// index always holds the copy that stays, and that copy was there when the other was handed out.
class CDuplicateFinder
{
public:
    // Called before each comparison; it may throw in order to break off a long walk.
    using CCheckpoint = std::function<void()>;

    // Throws std::bad_alloc if an index of this size cannot be had.
    CDuplicateFinder(const SKindProfile& kind, const CCompareFlags& abFlags, const CNameSpace& nameSpace, int nSlots,
                     CCheckpoint checkpoint);

    // Files the item, whose ids and time the entry holds. If it is one of a pair, gives the copy to
    // process, which may be this item or one filed before; otherwise nothing.
    CItem File(CItem item, SDupItem entry);

private:
    std::optional<std::wstring> ReadKey(const CItem& item, SDupItem& entry) const;
    bool WasMetBefore(const SDupItem& entry);
    bool Displaces(const SDupItem& entry, const SDupItem& stored) const;

    const SKindProfile& m_kind;
    const CCompareFlags& m_abFlags;
    const CNameSpace& m_nameSpace;
    CCheckpoint m_checkpoint;
    CDuplicateIndex m_index;
    CItemSet m_handedOut;
};
