// The stores, folders and items that the host serves, and the rules by which Outlook moves, copies and deletes.
// Like Outlook's data it belongs to the host's thread. A path reads "Store/Folder/Subfolder".
#pragma once

#include "tests/host/Item.h"

#include <deque>
#include <memory>
#include <unordered_map>

namespace host
{

// DefaultItemType
enum FolderType
{
    MAIL_FOLDER = 0,
    CALENDAR_FOLDER = 1,
    CONTACT_FOLDER = 2,
    TASK_FOLDER = 3,
    JOURNAL_FOLDER = 4,
    NOTE_FOLDER = 5,
    POST_FOLDER = 6,
};

// What GetDefaultFolder takes
enum DefaultFolder
{
    NOT_DEFAULT = 0,
    DEFAULT_DELETED_ITEMS = 3,
    DEFAULT_OUTBOX = 4,
    DEFAULT_SENT_ITEMS = 5,
    DEFAULT_INBOX = 6,
    DEFAULT_DRAFTS = 16,
};

struct SFolder;

struct SStoredItem : SItem
{
    std::wstring strEntryID;
    SFolder* pFolder = nullptr; // null once the item is gone
    bool bCopy = false;         // made by Copy
};
using StoredItemPtr = std::shared_ptr<SStoredItem>;

struct SFolder
{
    std::wstring strPath;
    std::wstring strName;
    int nType = MAIL_FOLDER;
    int nDefault = NOT_DEFAULT;
    FailList fail;

    std::wstring strEntryID;
    std::wstring strStoreID;
    SFolder* pStore = nullptr; // the top folder above it, or itself
    std::vector<SFolder*> arrFolders;
    std::vector<StoredItemPtr> arrItems;
};

// The item vanishes once that many calls of _Items.Item have returned, as when a rule or another device takes it.
struct SDeparture
{
    int nAfterItemCalls;
    std::wstring strLabel;
};

// A path as FolderPath gives it: \\Store\Folder\Subfolder.
std::wstring FolderPath(std::wstring_view strPath);

class CMailbox
{
public:
    CMailbox() = default;
    CMailbox(CMailbox&&) = default;
    CMailbox& operator=(CMailbox&&) = default;

    // The store "Mailbox" with "Inbox", "Drafts", "Outbox", "Sent Items" and "Deleted Items".
    static CMailbox WithDefaultFolders();

    // Building and inspecting. An unknown path or label throws; a label stands for the original, not for a copy.
    SFolder& AddFolder(const std::wstring& strPath, int nType = MAIL_FOLDER, int nDefault = NOT_DEFAULT);
    SStoredItem& AddItem(const std::wstring& strPath, SItem item);
    void AddDeparture(SDeparture departure);
    void RemoveItem(std::wstring_view strLabel);
    // Shows the items that one folder now holds in a folder of another store too, as a mailbox that is open twice does.
    void OpenAgain(const std::wstring& strPath, const std::wstring& strOtherPath);
    // From now on an item that is moved gets a new CreationTime, as it does in some stores.
    void RenewCreationTimes() { m_bRenewsCreationTimes = true; }

    SFolder& Folder(const std::wstring& strPath) const;
    SStoredItem& Item(std::wstring_view strLabel) const;
    const Value& Property(std::wstring_view strLabel, std::wstring_view strName) const;
    std::vector<SItem> Items(const std::wstring& strPath) const;
    std::vector<std::wstring> Labels(const std::wstring& strPath) const;
    const std::deque<SFolder>& Folders() const { return m_folders; } // parents first
    const std::vector<SFolder*>& Stores() const { return m_arrStores; }

    // These give null when there is none.
    SFolder* FindFolder(const std::wstring& strPath) const;
    SFolder* FindDefaultFolder(int nDefault) const;
    SFolder* FindFolderByID(const std::wstring& strEntryID, std::wstring_view strStoreID) const;
    StoredItemPtr FindItem(std::wstring_view strLabel) const;
    StoredItemPtr FindItemByID(const std::wstring& strEntryID, std::wstring_view strStoreID) const;

    // What the object model does.
    void Move(StoredItemPtr spItem, SFolder& target);
    StoredItemPtr Copy(const SStoredItem& item);
    void Delete(const StoredItemPtr& spItem);
    void CountItemCall();

private:
    std::wstring NewID(size_t nLength);
    SFolder* FindDeletedItems(const SFolder& store) const;
    void Insert(const StoredItemPtr& spItem, SFolder& folder);
    void Remove(StoredItemPtr spItem);
    void LetItemsDepart();

    std::deque<SFolder> m_folders;
    std::vector<SFolder*> m_arrStores;
    std::unordered_map<std::wstring, SFolder*> m_foldersByPath;
    std::unordered_map<std::wstring, SFolder*> m_foldersByID;
    std::unordered_map<std::wstring, StoredItemPtr> m_itemsByID;
    std::set<std::pair<std::wstring, std::wstring>> m_sameStores; // a second StoreID, and the one that it stands for
    std::multimap<int, std::wstring> m_departures;
    int m_nItemCalls = 0;
    int m_nLastID = 0;
    bool m_bRenewsCreationTimes = false;
};

} // namespace host
