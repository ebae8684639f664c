/*
 * Keeps a tree of folders and their items in memory, with indexes by path and by ID. The deque
 * owns the folders, and plain pointers to them serve as links and index values; items are shared
 * between a folder's list and the ID index. Insert and Remove keep the list, the index and pFolder
 * in step, and moving, copying and deleting are built from these two. Departures wait in a map
 * ordered by call count and are carried out as the count reaches them.
 */
#include "tests/host/Mailbox.h"

#include "tests/host/Error.h"

#include <algorithm>

namespace host
{
namespace
{

constexpr size_t ENTRY_ID_LENGTH = 140;
constexpr size_t STORE_ID_LENGTH = 400;

template <class Map>
typename Map::mapped_type Lookup(const Map& map, const std::wstring& strKey)
{
    const auto it = map.find(strKey);
    return it != map.end() ? it->second : nullptr;
}

} // namespace

// "Mailbox/Inbox" becomes \\Mailbox\Inbox: the two slashes put in front are turned round with the
// rest.
std::wstring FolderPath(std::wstring_view strPath)
{
    std::wstring strResult = L"//" + std::wstring(strPath);
    std::ranges::replace(strResult, L'/', L'\\');
    return strResult;
}

// Each parent is added before its children, since AddFolder throws for an unknown parent. Moving
// the result keeps the folders at their addresses, so the pointers among them stay valid.
CMailbox CMailbox::WithDefaultFolders()
{
    CMailbox mailbox;
    mailbox.AddFolder(L"Mailbox");
    mailbox.AddFolder(L"Mailbox/Inbox", MAIL_FOLDER, DEFAULT_INBOX);
    mailbox.AddFolder(L"Mailbox/Drafts", MAIL_FOLDER, DEFAULT_DRAFTS);
    mailbox.AddFolder(L"Mailbox/Outbox", MAIL_FOLDER, DEFAULT_OUTBOX);
    mailbox.AddFolder(L"Mailbox/Sent Items", MAIL_FOLDER, DEFAULT_SENT_ITEMS);
    mailbox.AddFolder(L"Mailbox/Deleted Items", MAIL_FOLDER, DEFAULT_DELETED_ITEMS);
    return mailbox;
}

SFolder& CMailbox::AddFolder(const std::wstring& strPath, int nType, int nDefault)
{
    // "Mailbox/Inbox/Work" splits into the parent "Mailbox/Inbox" and the name "Work"; a path
    // without a slash makes a new store.
    const size_t nSlash = strPath.rfind(L'/');
    SFolder* pParent = nSlash != strPath.npos ? &Folder(strPath.substr(0, nSlash)) : nullptr;

    // Growing a deque at its end leaves references to its elements valid, which pParent and the
    // stored pointers rely on; a vector would break them.
    SFolder& folder = m_folders.emplace_back(strPath, pParent ? strPath.substr(nSlash + 1) : strPath, nType, nDefault);
    folder.strEntryID = NewID(ENTRY_ID_LENGTH);
    folder.strStoreID = pParent ? pParent->strStoreID : NewID(STORE_ID_LENGTH);
    folder.pStore = pParent ? pParent->pStore : &folder;
    (pParent ? pParent->arrFolders : m_arrStores).push_back(&folder);
    // emplace keeps an existing entry, so the path must not be in use yet.
    m_foldersByPath.emplace(strPath, &folder);
    m_foldersByID.emplace(folder.strEntryID, &folder);
    return folder;
}

SStoredItem& CMailbox::AddItem(const std::wstring& strPath, SItem item)
{
    // Checked first, so that a refused item leaves the mailbox as it was.
    Validate(item);
    const auto spItem = std::make_shared<SStoredItem>(std::move(item), NewID(ENTRY_ID_LENGTH));
    Insert(spItem, Folder(strPath));
    return *spItem;
}

void CMailbox::AddDeparture(SDeparture departure)
{
    m_departures.emplace(departure.nAfterItemCalls, Item(departure.strLabel).strLabel);
    // The count may have been reached already: with nAfterItemCalls 0 the item goes at once.
    LetItemsDepart();
}

void CMailbox::RemoveItem(std::wstring_view strLabel)
{
    Remove(m_itemsByID.at(Item(strLabel).strEntryID));
}

void CMailbox::OpenAgain(const std::wstring& strPath, const std::wstring& strOtherPath)
{
    // Both lists now share the same items, whose pFolder still names the first folder. Items added
    // to one folder later do not show in the other.
    Folder(strOtherPath).arrItems = Folder(strPath).arrItems;
    m_sameStores.emplace(Folder(strOtherPath).strStoreID, Folder(strPath).strStoreID);
}

SFolder& CMailbox::Folder(const std::wstring& strPath) const
{
    SFolder* pFolder = FindFolder(strPath);
    if (!pFolder)
        throw CError(L"there is no folder " + Quoted(strPath));
    return *pFolder;
}

SStoredItem& CMailbox::Item(std::wstring_view strLabel) const
{
    const StoredItemPtr spItem = FindItem(strLabel);
    if (!spItem)
        throw CError(L"there is no item " + Quoted(strLabel));
    return *spItem;
}

const Value& CMailbox::Property(std::wstring_view strLabel, std::wstring_view strName) const
{
    return ValueOf(Item(strLabel).props, strName);
}

std::vector<SItem> CMailbox::Items(const std::wstring& strPath) const
{
    std::vector<SItem> arrItems;
    for (const StoredItemPtr& spItem : Folder(strPath).arrItems)
        arrItems.push_back(*spItem);
    return arrItems;
}

std::vector<std::wstring> CMailbox::Labels(const std::wstring& strPath) const
{
    std::vector<std::wstring> arrLabels;
    for (const StoredItemPtr& spItem : Folder(strPath).arrItems)
        arrLabels.push_back(spItem->strLabel);
    return arrLabels;
}

SFolder* CMailbox::FindFolder(const std::wstring& strPath) const
{
    return Lookup(m_foldersByPath, strPath);
}

// Stores are tried in the order they were added, so the first one that has such a folder wins. The
// detour through the ID index gives a pointer to a non-const folder from a const method.
SFolder* CMailbox::FindDefaultFolder(int nDefault) const
{
    for (const SFolder* pStore : m_arrStores)
        for (const SFolder& folder : m_folders)
            if (folder.pStore == pStore && folder.nDefault == nDefault && nDefault != NOT_DEFAULT)
                return m_foldersByID.at(folder.strEntryID);
    return nullptr;
}

SFolder* CMailbox::FindFolderByID(const std::wstring& strEntryID, std::wstring_view strStoreID) const
{
    SFolder* pFolder = Lookup(m_foldersByID, strEntryID);
    return pFolder && pFolder->strStoreID == strStoreID ? pFolder : nullptr;
}

StoredItemPtr CMailbox::FindItem(std::wstring_view strLabel) const
{
    for (const SFolder& folder : m_folders)
        for (const StoredItemPtr& spItem : folder.arrItems)
            if (spItem->strLabel == strLabel && !spItem->bCopy)
                return spItem;
    return nullptr;
}

StoredItemPtr CMailbox::FindItemByID(const std::wstring& strEntryID, std::wstring_view strStoreID) const
{
    StoredItemPtr spItem = Lookup(m_itemsByID, strEntryID);
    // An indexed item has a folder, because Remove takes it out of the index before it clears
    // pFolder.
    if (!spItem || spItem->pFolder->strStoreID == strStoreID)
        return spItem;
    // After OpenAgain the second store's ID finds the item too, though it belongs to the first.
    return m_sameStores.contains({std::wstring(strStoreID), spItem->pFolder->strStoreID}) ? spItem : nullptr;
}

void CMailbox::Move(StoredItemPtr spItem, SFolder& target)
{
    // The first store behaves like a server's, the others like files.
    const bool bKeepsID = spItem->pFolder->pStore == target.pStore && target.pStore != m_arrStores.front();
    // bKeepsID is worked out before this because Remove clears pFolder, and the ID changes after
    // it because Remove erases the index entry by the old ID.
    Remove(spItem);
    if (!bKeepsID)
        spItem->strEntryID = NewID(ENTRY_ID_LENGTH);
    if (m_bRenewsCreationTimes)
        spItem->props[L"CreationTime"] = Now();
    Insert(spItem, target);
}

StoredItemPtr CMailbox::Copy(const SStoredItem& item)
{
    auto spCopy = std::make_shared<SStoredItem>(item);
    // The duplicate needs its own ID, or Insert would leave the index pointing at the original.
    spCopy->strEntryID = NewID(ENTRY_ID_LENGTH);
    spCopy->bCopy = true;
    Insert(spCopy, *item.pFolder);
    return spCopy;
}

void CMailbox::Delete(const StoredItemPtr& spItem)
{
    // An item already in Deleted Items, or in a store without that folder, is removed for good.
    SFolder* pDeletedItems = FindDeletedItems(*spItem->pFolder->pStore);
    if (pDeletedItems && pDeletedItems != spItem->pFolder)
        Move(spItem, *pDeletedItems);
    else
        Remove(spItem);
}

void CMailbox::CountItemCall()
{
    ++m_nItemCalls;
    LetItemsDepart();
}

// As with real ids, only the last digits tell them apart.
std::wstring CMailbox::NewID(size_t nLength)
{
    // One counter serves folders, stores and items, so no two IDs are equal. For length 140 and
    // serial 7, the prefix is padded with zeros to 139 characters and "7" follows.
    const std::wstring strSerial = std::to_wstring(++m_nLastID);
    std::wstring strID = L"000000001A447390AA6611CD9BC800AA002FC45A";
    strID.resize(nLength - strSerial.size(), L'0');
    return strID + strSerial;
}

// GetDefaultFolder knows only one store's Deleted Items, so that of another store may go by its name alone.
SFolder* CMailbox::FindDeletedItems(const SFolder& store) const
{
    const auto it = std::ranges::find_if(m_folders, [&](const SFolder& folder) {
        return folder.pStore == &store && folder.nDefault == DEFAULT_DELETED_ITEMS;
    });
    return it != m_folders.end() ? m_foldersByID.at(it->strEntryID) : FindFolder(store.strPath + L"/Deleted Items");
}

void CMailbox::Insert(const StoredItemPtr& spItem, SFolder& folder)
{
    spItem->pFolder = &folder;
    folder.arrItems.push_back(spItem);
    m_itemsByID.emplace(spItem->strEntryID, spItem);
}

// Takes the pointer by value: RemoveItem passes a reference into the index, whose entry is erased
// here while the item is still needed.
void CMailbox::Remove(StoredItemPtr spItem)
{
    std::erase(spItem->pFolder->arrItems, spItem);
    m_itemsByID.erase(spItem->strEntryID);
    spItem->pFolder = nullptr;
}

void CMailbox::LetItemsDepart()
{
    while (!m_departures.empty() && m_departures.begin()->first <= m_nItemCalls)
    {
        // The item may have gone by other means; its entry is erased all the same, or the loop
        // would not end.
        if (const StoredItemPtr spItem = FindItem(m_departures.begin()->second))
            Remove(spItem);
        m_departures.erase(m_departures.begin());
    }
}

} // namespace host
