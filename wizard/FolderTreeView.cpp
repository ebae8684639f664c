/*
 * Carries folders between the model, a tree control and the task's list. LoadFolderTree rebuilds
 * model and control together, and InsertFolderTreeItems notes each new item's handle in the model.
 * Collecting and checking all folders use these handles to ask the control about marks and
 * boldness, whereas CheckSubtree walks the control alone.
 */
#include "wizard/FolderTreeView.h"

#include "shell/Messages.h"
#include "shell/SessionState.h"

CNameSpace GetNameSpaceOrComplain(HWND hOwner, const wchar_t* szFailure)
{
    CNameSpace nameSpace = g_spApp.GetNamespace().Value();
    if (!nameSpace)
        ShowError(hOwner, szFailure);
    return nameSpace;
}

bool LoadFolderTree(const CTreeCtrl& tree, const CNameSpace& nameSpace, EFolderKind nWantedKind, bool bSortByName,
                    std::vector<SFolderItem>& arrItems)
{
    const CFolders stores = nameSpace.GetFolders().Value();
    if (stores)
    {
        // The handles in the model die with the control's items, so both are emptied together.
        tree.DeleteAllItems();
        arrItems.clear();
        BuildFolderTree(nameSpace, stores, nWantedKind, arrItems, 0, bSortByName);
        InsertFolderTreeItems(tree, nullptr, arrItems);
    }
    // This also runs if no stores were given, and then expands the first store of the old tree.
    if (const HTREEITEM hFirstStore = tree.GetRootItem())
        tree.Expand(hFirstStore);
    return static_cast<bool>(stores);
}

void InsertFolderTreeItems(const CTreeCtrl& tree, HTREEITEM hParent, std::vector<SFolderItem>& arrItems)
{
    for (SFolderItem& item : arrItems)
    {
        item.hItem = tree.InsertItem(hParent, item.strName, item.nImage, item.nState);
        // A null parent means the root, so going on after a failed insertion would put the
        // subfolders there. The branch stays in the model with null handles.
        if (item.hItem)
            InsertFolderTreeItems(tree, item.hItem, item.arrSubFolders);
    }
}

void CollectCheckedFolders(const CTreeCtrl& tree, const CNameSpace& nameSpace, const std::vector<SFolderItem>& arrItems,
                           std::vector<SFolderSimple>& arrFolders)
{
    for (const SFolderItem& item : arrItems)
    {
        if (tree.GetCheck(item.hItem))
        {
            // The model has no path, so the folder is opened again to ask for it.
            const CFolder folder = nameSpace.GetFolderFromID(item.strEntryID, item.strStoreID).Value();
            if (!folder)
                continue;
            arrFolders.push_back({1, 0, item.strEntryID, item.strStoreID, folder.GetFolderPath().Value().ToString()});
        }
        CollectCheckedFolders(tree, nameSpace, item.arrSubFolders, arrFolders);
    }
}

void CheckAllFolders(const CTreeCtrl& tree, const std::vector<SFolderItem>& arrItems, bool bCheck)
{
    for (const SFolderItem& item : arrItems)
    {
        if (tree.IsBold(item.hItem))
            tree.SetCheck(item.hItem, bCheck);
        // The descent does not depend on the folder's own kind, since a wanted folder may lie
        // under one that is not bold.
        CheckAllFolders(tree, item.arrSubFolders, bCheck);
    }
}

void CheckSubtree(const CTreeCtrl& tree, HTREEITEM hFirst, bool bCheck)
{
    // Siblings are handled by the loop, so the recursion goes only as deep as the tree.
    for (HTREEITEM hItem = hFirst; hItem; hItem = tree.GetNextSiblingItem(hItem))
    {
        if (tree.IsBold(hItem))
            tree.SetCheck(hItem, bCheck);
        CheckSubtree(tree, tree.GetChildItem(hItem), bCheck);
    }
}
