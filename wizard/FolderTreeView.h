// The folder-tree model in a tree control. Check marks live in the control, not in the model, and only
// bold folders, those of the wanted kind, are ever checked.
#pragma once

#include "platform/TreeCtrl.h"
#include "search/TaskInfo.h"
#include "wizard/FolderTree.h"

// Outlook's name space; if it cannot be had, nothing, after an error box with the given text.
CNameSpace GetNameSpaceOrComplain(HWND hOwner, const wchar_t* szFailure);

// Reads the model afresh from Outlook and shows it with the first store expanded. False if Outlook
// gives no stores; model and items then stay as they were.
bool LoadFolderTree(const CTreeCtrl& tree, const CNameSpace& nameSpace, EFolderKind nWantedKind, bool bSortByName,
                    std::vector<SFolderItem>& arrItems);

// A null parent stands for the root.
void InsertFolderTreeItems(const CTreeCtrl& tree, HTREEITEM hParent, std::vector<SFolderItem>& arrItems);

// Appends the checked folders from top to bottom. One that cannot be opened is left out with all below it.
void CollectCheckedFolders(const CTreeCtrl& tree, const CNameSpace& nameSpace, const std::vector<SFolderItem>& arrItems,
                           std::vector<SFolderSimple>& arrFolders);

void CheckAllFolders(const CTreeCtrl& tree, const std::vector<SFolderItem>& arrItems, bool bCheck);

// Reaches the given item, the siblings after it and all below them.
void CheckSubtree(const CTreeCtrl& tree, HTREEITEM hFirst, bool bCheck);
