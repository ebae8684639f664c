/*
 * Copies Outlook's folder hierarchy into nested vectors of SFolderItem, with one recursive call
 * for each folder that can be opened. ReadFolder takes a folder's ids, name and default item type
 * and derives its kind, image and bold state from them. Folders of other kinds stay in the tree,
 * greyed, because wanted ones may lie below them. The images of the default mail folders depend on
 * the ids in the session state, which have to be in place before the tree is built.
 */
#include "wizard/FolderTree.h"

#include "shell/SessionState.h"

#include <algorithm>

namespace
{

struct SFolderType
{
    OlItemType eItemType;
    EFolderKind nKind;
    int nImage;
};

// Mail and post folders both count as email. A type that is not listed leaves the item at
// KIND_OTHER with the plain folder image.
constexpr SFolderType FOLDER_TYPES[] = {
    {olMailItem, KIND_EMAIL, IMAGE_FOLDER},
    {olPostItem, KIND_EMAIL, IMAGE_FOLDER},
    {olContactItem, KIND_CONTACT, IMAGE_CONTACTS},
    {olJournalItem, KIND_JOURNAL, IMAGE_JOURNAL},
    {olTaskItem, KIND_TASK, IMAGE_TASKS},
    {olNoteItem, KIND_NOTE, IMAGE_NOTES},
    {olAppointmentItem, KIND_CALENDAR, IMAGE_CALENDAR},
};

// In the order of DEFAULT_FOLDERS.
constexpr std::array<int, DEFAULT_FOLDERS.size()> DEFAULT_FOLDER_IMAGES{IMAGE_DELETED_ITEMS, IMAGE_DRAFTS, IMAGE_INBOX,
                                                                        IMAGE_OUTBOX, IMAGE_SENT_ITEMS};

int GetMailFolderImage(const CBstr& entryID, const CBstr& storeID)
{
    if (g_bDefaultFoldersMissing || entryID.IsAbsent() || storeID.IsAbsent())
        return IMAGE_FOLDER;

    for (size_t i = 0; i < DEFAULT_FOLDERS.size(); ++i)
    {
        // Both ids have to match, and the index of the match picks the image.
        if (entryID == g_bstrDefaultEntryID[i] && storeID == g_bstrDefaultStoreID[i])
            return DEFAULT_FOLDER_IMAGES[i];
    }
    return IMAGE_FOLDER;
}

SFolderItem ReadFolder(const CFolder& folder, EFolderKind nWantedKind, int nLevel)
{
    // olMailItem is 0, so a fallback of 0 would turn a failed read into a mail folder. No entry of
    // FOLDER_TYPES has -1.
    const int nItemType = folder.GetDefaultItemType().ValueOr(-1);
    const CBstr entryID = folder.GetEntryID().Value();
    const CBstr storeID = folder.GetStoreID().Value();

    SFolderItem item{.strEntryID = entryID.ToString(),
                     .strStoreID = storeID.ToString(),
                     .strName = folder.GetName().Value().ToString()};

    const SFolderType* pType = std::ranges::find(FOLDER_TYPES, nItemType, &SFolderType::eItemType);
    if (pType != std::end(FOLDER_TYPES))
    {
        item.nKind = pType->nKind;
        item.nImage = pType->nImage;
    }

    // A store's root gets the store image whatever it holds; its kind still decides below whether
    // it is bold or greyed.
    if (nLevel == 0)
        item.nImage = IMAGE_STORE;
    else if (item.nKind == KIND_EMAIL)
        item.nImage = GetMailFolderImage(entryID, storeID);

    // If KIND_OTHER is wanted, nothing becomes bold. The greyed copies follow at a fixed distance:
    // in a wizard for notes a task folder goes from image 3 to 3 + 13 = 16.
    if (item.nKind == nWantedKind && item.nKind != KIND_OTHER)
        item.nState = TVIS_BOLD;
    else
        item.nImage += IMAGE_GREYED_OFFSET;
    return item;
}

} // namespace

void BuildFolderTree(const CNameSpace& nameSpace, const CFolders& folders, EFolderKind nWantedKind,
                     std::vector<SFolderItem>& arrItems, int nLevel, bool bSortByName)
{
    if (!nameSpace || !folders)
        return;

    // A level is read whole before any below it, so that few of Outlook's folders are open at a time.
    for (CFolder folder = folders.GetFirst().Value(); folder; folder = folders.GetNext().Value())
        arrItems.push_back(ReadFolder(folder, nWantedKind, nLevel));
    // Sorts this level only; each deeper call sorts its own. Names are compared by character code,
    // so "Zoo" comes before "apple", and equal names keep Outlook's order.
    if (bSortByName)
        std::ranges::stable_sort(arrItems, {}, &SFolderItem::strName);

    for (SFolderItem& item : arrItems)
    {
        // A folder that cannot be opened again by its ids keeps its entry but gets no subfolders.
        if (const CFolder folder = nameSpace.GetFolderFromID(item.strEntryID, item.strStoreID).Value())
            BuildFolderTree(nameSpace, folder.GetFolders().Value(), nWantedKind, item.arrSubFolders, nLevel + 1,
                            bSortByName);
    }
}
