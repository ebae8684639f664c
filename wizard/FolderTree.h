// The in-memory copy of Outlook's folder hierarchy that the folder pages and the picker show.
#pragma once

#include "outlook/Application.h"

#include <commctrl.h>

#include <string>
#include <vector>

// What a folder holds by default.
enum EFolderKind : int
{
    KIND_OTHER,
    KIND_EMAIL,
    KIND_CONTACT,
    KIND_JOURNAL,
    KIND_TASK,
    KIND_NOTE,
    KIND_CALENDAR,
};

// The images of IDB_FOLDER_ICONS.
enum : int
{
    IMAGE_FOLDER = 0,
    IMAGE_INBOX = 1,
    IMAGE_JOURNAL = 2,
    IMAGE_TASKS = 3,
    IMAGE_NOTES = 4,
    IMAGE_OUTBOX = 5,
    IMAGE_CALENDAR = 6,
    IMAGE_CONTACTS = 7,
    IMAGE_SENT_ITEMS = 9,
    IMAGE_DELETED_ITEMS = 10,
    IMAGE_STORE = 11,
    IMAGE_DRAFTS = 12,
    IMAGE_GREYED_OFFSET = 13,
};

struct SFolderItem
{
    HTREEITEM hItem = nullptr; // null until inserted into a tree control
    int nImage = 0;            // greyed unless the folder is of the wanted kind
    UINT nState = 0;           // TVIS_BOLD if the folder is of the wanted kind
    EFolderKind nKind = KIND_OTHER;
    std::wstring strEntryID;
    std::wstring strStoreID;
    std::wstring strName;
    std::vector<SFolderItem> arrSubFolders;
};

// Fills the empty array with the collection's folders and all below them. Level 0 is that of the stores.
// What Outlook cannot give leaves a gap and is not reported.
void BuildFolderTree(const CNameSpace& nameSpace, const CFolders& folders, EFolderKind nWantedKind,
                     std::vector<SFolderItem>& arrItems, int nLevel, bool bSortByName);
