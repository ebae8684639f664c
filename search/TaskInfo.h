// The task that a wizard builds and the progress window runs. It holds texts and numbers only.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

// Item kinds, in the order of the chooser and of every per-kind table.
enum : int
{
    ITEM_EMAIL,
    ITEM_CONTACT,
    ITEM_TASK,
    ITEM_NOTE,
    ITEM_JOURNAL,
    ITEM_CALENDAR,
    ITEM_KIND_COUNT,
};

constexpr bool IsItemKind(int nItemKind)
{
    return nItemKind >= 0 && nItemKind < ITEM_KIND_COUNT;
}

// Search modes.
enum : int
{
    SEARCH_EACH_FOLDER = 1, // every folder has an index of its own
    SEARCH_BY_PRIORITY = 2, // one index serves all folders
};

// One flag for each comparable property of the item kind; see search/fields/.
constexpr size_t MAX_COMPARE_FIELDS = 150;
using CCompareFlags = std::array<std::uint8_t, MAX_COMPARE_FIELDS>;

constexpr bool IsFlagSet(const CCompareFlags& abFlags, size_t nField)
{
    return abFlags[nField] == 1;
}

struct SFolderSimple
{
    int nValid = 0; // 1 when filled from a real folder
    int nKind = 0;  // the folder kind of a target; 0 in a task's folder list
    std::wstring strEntryID;
    std::wstring strStoreID;
    std::wstring strName; // the full path in a task's folder list, the bare name of a target
};

struct STaskInfo
{
    int nSearchMode = 0;                   // 0 while not chosen
    std::vector<SFolderSimple> arrFolders; // in the order of the scan
    int nAction = 0;                       // see Actions.h; 0 while not chosen
    SFolderSimple folderTarget;            // where the actions that move or copy put a duplicate
    int nDays = 0;                         // older items are skipped; below 1 there is no limit
    CCompareFlags abCompareFields{};
};
