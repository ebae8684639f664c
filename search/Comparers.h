// Decides whether a new item duplicates one that is filed in the index. Nothing here changes an item.
#pragma once

#include "outlook/Application.h"
#include "search/DuplicateIndex.h"
#include "search/TaskInfo.h"

enum ECompareResult : int
{
    COMPARE_DUPLICATES = 0, // every flagged property is equal, and the stored item still exists
    COMPARE_DIFFERENT = -1,
    COMPARE_STORED_ITEM_MISSING = 3001,
};

// The one comparer; the kind's table in search/fields/ says what it compares. `item` is the new item,
// which `entry` describes.
ECompareResult CompareItems(int nItemKind, const CNameSpace& nameSpace, const SDupItem& stored, const SDupItem& entry,
                            const CItem& item, const CCompareFlags& abFlags);

template <int nItemKind, class TEntry>
ECompareResult CompareItemsOf(const CNameSpace& nameSpace, const TEntry& stored, const TEntry& entry, const CItem& item,
                              const CCompareFlags& abFlags)
{
    return CompareItems(nItemKind, nameSpace, stored, entry, item, abFlags);
}

constexpr auto CompareEmailItems = CompareItemsOf<ITEM_EMAIL, SDupItem>;
constexpr auto CompareContactItems = CompareItemsOf<ITEM_CONTACT, SDupItem>;
constexpr auto CompareTaskItems = CompareItemsOf<ITEM_TASK, SDupSimple>;
constexpr auto CompareNoteItems = CompareItemsOf<ITEM_NOTE, SDupSimple>;
constexpr auto CompareJournalItems = CompareItemsOf<ITEM_JOURNAL, SDupSimple>;
constexpr auto CompareCalendarItems = CompareItemsOf<ITEM_CALENDAR, SDupItem>;

struct SKindProfile;

// The part of a comparison that needs no call to Outlook.
bool AreCachedTextsEqual(const SKindProfile& kind, const SDupItem& stored, const SDupItem& entry,
                         const CCompareFlags& abFlags);

// Reads the rest as the comparer does, so that items which it calls equal get the same digest.
SDigest ReadDigest(const SKindProfile& kind, const CItem& item, const CCompareFlags& abFlags);

// False if no flagged row has a comparison, so that any two items would pass for duplicates.
bool ComparesAnything(int nItemKind, const CCompareFlags& abFlags);
