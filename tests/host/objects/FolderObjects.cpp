/*
 * Leads a client from the name space through stores and folders to items, all taken from the
 * server's mailbox. The objects refer to the mailbox's folders instead of copying them, so an
 * answer reflects the mailbox at the time of the call. What a client fetches from the name space
 * or by index is looked up twice: first to tell the interceptor which item or folder is concerned,
 * then again in Serve, once the interceptor has run.
 */
#include "tests/host/objects/FolderObjects.h"

#include "tests/host/objects/ItemObjects.h"

namespace host
{
namespace
{

// Thrown as a failure, it reaches the client as DISP_E_EXCEPTION, with NOT_FOUND only in the
// EXCEPINFO.
constexpr SFailure NO_SUCH_OBJECT{L"The attempted operation failed. An object could not be found.", NOT_FOUND};

class CFoldersObject : public CObject
{
public:
    // With no parent, the stores.
    CFoldersObject(const ServerPtr& spServer, const SFolder* pParent)
        : CObject(spServer, L"_Folders"), m_pParent(pParent)
    {
    }

private:
    _variant_t Serve(const SRequest& request) override
    {
        if (m_pParent)
            request.Obey(m_pParent->fail);
        // GetFirst rewinds and then takes the same step as any other member. With two folders, the
        // calls give index 0, index 1 and then Nothing, which is the end and not a failure. The
        // cursor belongs to this object, so another collection of the same folder is walked
        // independently.
        if (request.Is(L"GetFirst"))
            m_nNext = 0;
        const auto& arrFolders = m_pParent ? m_pParent->arrFolders : m_spServer->mailbox.Stores();
        return m_nNext < arrFolders.size() ? NewFolderObject(m_spServer, *arrFolders[m_nNext++]) : Nothing();
    }

    void Describe(SCall& call) const override { call.strFolder = m_pParent ? m_pParent->strPath : L""; }

    const SFolder* m_pParent;
    size_t m_nNext = 0;
};

// A live view: when an item leaves, those behind it move down one index.
class CItemsObject : public CObject
{
public:
    CItemsObject(const ServerPtr& spServer, const SFolder& folder) : CObject(spServer, L"_Items"), m_folder(folder) {}

private:
    _variant_t Serve(const SRequest& request) override
    {
        if (request.Is(L"Count"))
        {
            request.Obey(m_folder.fail);
            return static_cast<long>(m_folder.arrItems.size());
        }

        // ElementOf points into the folder's own vector, which may change while the call is
        // counted, so the item's pointer is copied first. Indexes start at 1: with three items, 1
        // to 3 are found, while 0 and 4 give null. Such a miss is still counted before it fails.
        const StoredItemPtr* pspElement = request.ElementOf(m_folder.arrItems);
        const StoredItemPtr spItem = pspElement ? *pspElement : nullptr;
        // Taken first and counted then, an item may depart just as it is handed out.
        m_spServer->mailbox.CountItemCall();
        if (!spItem)
            throw OUT_OF_BOUNDS;
        request.Obey(m_folder.fail);
        request.Obey(spItem->fail);
        return NewItemObject(m_spServer, spItem);
    }

    void Describe(SCall& call) const override { call.strFolder = m_folder.strPath; }

    void DescribeFetch(const SRequest& request, SCall& call) const override
    {
        // Only Item is sure to have the index that ElementOf reads. The item's label and folder
        // then replace what Describe filled in.
        if (const StoredItemPtr* pspItem = request.Is(L"Item") ? request.ElementOf(m_folder.arrItems) : nullptr)
            DescribeItem(**pspItem, call);
    }

    const SFolder& m_folder;
};

class CFolderObject : public CObject
{
public:
    CFolderObject(const ServerPtr& spServer, SFolder& folder) : CObject(spServer, L"MAPIFolder"), m_folder(folder) {}

    SFolder& Folder() const { return m_folder; }

private:
    _variant_t Serve(const SRequest& request) override
    {
        // Obeyed before any member is told apart, so that a scenario can make each of them fail by
        // name.
        request.Obey(m_folder.fail);
        if (request.Is(L"Folders"))
            return New<CFoldersObject>(m_spServer, &m_folder);
        if (request.Is(L"Items"))
            return New<CItemsObject>(m_spServer, m_folder);
        if (request.Is(L"DefaultItemType"))
            return ToVariant(m_folder.nType, VT_I4);
        if (request.Is(L"FolderPath"))
            return ToVariant(FolderPath(m_folder.strPath), VT_BSTR);
        if (request.Is(L"Name"))
            return ToVariant(m_folder.strName, VT_BSTR);
        return ToVariant(request.Is(L"EntryID") ? m_folder.strEntryID : m_folder.strStoreID, VT_BSTR);
    }

    void Describe(SCall& call) const override { call.strFolder = m_folder.strPath; }

    SFolder& m_folder;
};

class CNameSpaceObject : public CObject
{
public:
    explicit CNameSpaceObject(const ServerPtr& spServer) : CObject(spServer, L"_NameSpace") {}

private:
    _variant_t Serve(const SRequest& request) override
    {
        if (request.Is(L"Folders"))
            return New<CFoldersObject>(m_spServer, nullptr);
        // Each lookup returns null for members that are not its own, so they can be tried in turn.
        // An id that matches nothing falls through to the failure at the end.
        if (const StoredItemPtr spItem = FindItem(request))
        {
            request.Obey(spItem->fail);
            return NewItemObject(m_spServer, spItem);
        }
        if (SFolder* pFolder = FindFolder(request))
        {
            request.Obey(pFolder->fail);
            return NewFolderObject(m_spServer, *pFolder);
        }
        throw NO_SUCH_OBJECT;
    }

    void DescribeFetch(const SRequest& request, SCall& call) const override
    {
        // When nothing is found the call keeps its blank fields; the failure itself is left to
        // Serve.
        if (const StoredItemPtr spItem = FindItem(request))
            DescribeItem(*spItem, call);
        else if (const SFolder* pFolder = FindFolder(request))
            call.strFolder = pFolder->strPath;
    }

    StoredItemPtr FindItem(const SRequest& request) const
    {
        if (!request.Is(L"GetItemFromID"))
            return nullptr;
        return m_spServer->mailbox.FindItemByID(ToText(request.Argument(0)), ToText(request.Argument(1)));
    }

    SFolder* FindFolder(const SRequest& request) const
    {
        if (request.Is(L"GetDefaultFolder"))
            return m_spServer->mailbox.FindDefaultFolder(request.Argument(0).lVal);
        if (request.Is(L"GetFolderFromID"))
            return m_spServer->mailbox.FindFolderByID(ToText(request.Argument(0)), ToText(request.Argument(1)));
        return nullptr;
    }
};

} // namespace

_variant_t NewNameSpaceObject(const ServerPtr& spServer)
{
    return New<CNameSpaceObject>(spServer);
}

_variant_t NewFolderObject(const ServerPtr& spServer, SFolder& folder)
{
    return New<CFolderObject>(spServer, folder);
}

SFolder& FolderOf(const VARIANT& argument)
{
    // A null pointer, a foreign object and an object of ours that is no folder all end up as null
    // here, and so as the same violation. The reference returned is to the mailbox's folder, not
    // to anything inside the client's object.
    const auto* pObject = dynamic_cast<CFolderObject*>(CObject::From(argument.pdispVal));
    if (!pObject)
        throw SViolation{DISP_E_TYPEMISMATCH, L"the argument is not a folder"};
    return pObject->Folder();
}

} // namespace host
