/*
 * Serves stored items, their collections of parts and the single parts. Each object shares the
 * stored item and remembers the entry id under which it was opened; RequireItem compares the two
 * before a call is served, so objects left over from a move or deletion start to fail. Properties
 * put on an item wait in that one object until Save writes them to the stored item.
 */
#include "tests/host/objects/ItemObjects.h"

#include "tests/host/objects/FolderObjects.h"

namespace host
{
namespace
{

constexpr int FULL_ITEM = 1;

// An object that belongs to an item, and stops working when the id by which the item was opened does.
class CItemBoundObject : public CObject
{
protected:
    // The id is read through m_spItem, since the parameter has been moved from by then. This needs
    // m_spItem to be declared before m_strEntryID, as members are initialized in the order of
    // declaration.
    CItemBoundObject(const ServerPtr& spServer, std::wstring_view strInterface, StoredItemPtr spItem)
        : CObject(spServer, strInterface), m_spItem(std::move(spItem)), m_strEntryID(m_spItem->strEntryID)
    {
    }

    void RequireItem() const
    {
        // An item without a folder is gone. An item opened as A that now has the id B has moved,
        // and the objects opened under A stop working.
        if (!m_spItem->pFolder || m_spItem->strEntryID != m_strEntryID)
            throw SFailure{L"The item has been moved or deleted.", NOT_FOUND};
    }

    // Makes RequireItem reject this object even where the item keeps its id. Other objects of the
    // item have their own copy of the id and are judged by that.
    void LetGoOfItem() { m_strEntryID.clear(); }

    // A property that holds no parts counts as an empty list. The list is static because a
    // reference to it is returned.
    const Parts& PartsOf(std::wstring_view strProperty) const
    {
        static const Parts none;
        const Parts* pParts = std::get_if<Parts>(&ValueOf(m_spItem->props, strProperty));
        return pParts ? *pParts : none;
    }

    const StoredItemPtr m_spItem;

private:
    void Describe(SCall& call) const override { DescribeItem(*m_spItem, call); }

    std::wstring m_strEntryID;
};

class CPartObject : public CItemBoundObject
{
public:
    CPartObject(const ServerPtr& spServer, std::wstring_view strProperty, StoredItemPtr spItem, SPart part)
        : CItemBoundObject(spServer, PartInterface(strProperty), std::move(spItem)), m_part(std::move(part))
    {
    }

private:
    _variant_t Serve(const SRequest& request) override
    {
        RequireItem();
        request.Obey(m_part.fail);
        return request.Access(m_part.props);
    }

    // A copy, so a put changes only this object and not the item's own part.
    SPart m_part;
};

// Attachments or Recipients: the interface and the item's property have the same name.
class CPartsObject : public CItemBoundObject
{
public:
    CPartsObject(const ServerPtr& spServer, std::wstring_view strProperty, StoredItemPtr spItem)
        : CItemBoundObject(spServer, strProperty, std::move(spItem))
    {
    }

private:
    _variant_t Serve(const SRequest& request) override
    {
        RequireItem();
        request.Obey(m_spItem->fail);
        // Looked up anew on each call, so count and indexes follow the item's present parts.
        const Parts& parts = PartsOf(m_interface.strName);
        if (request.Is(L"Count"))
            return static_cast<long>(parts.size());

        const SPart* pPart = request.ElementOf(parts);
        if (!pPart)
            throw OUT_OF_BOUNDS;
        request.Obey(pPart->fail);
        return New<CPartObject>(m_spServer, m_interface.strName, m_spItem, *pPart);
    }
};

class CItemObject : public CItemBoundObject
{
public:
    CItemObject(const ServerPtr& spServer, const StoredItemPtr& spItem)
        : CItemBoundObject(spServer, spItem->strClass, spItem)
    {
        // The new object is counted before the comparison. If a client calls Move with one item
        // open, the returned object exists beside the old one and the peak becomes at least 2.
        m_spServer->nOpenItemsPeak = std::max(m_spServer->nOpenItemsPeak.load(), ++m_spServer->nOpenItems);
    }

    ~CItemObject() override { --m_spServer->nOpenItems; }

private:
    _variant_t Serve(const SRequest& request) override
    {
        RequireItem();
        request.Obey(m_spItem->fail);
        if (request.member.wFlags == DISPATCH_METHOD)
            return ServeMethod(request);
        if (request.Is(L"EntryID"))
            return ToVariant(m_spItem->strEntryID, VT_BSTR);
        if (request.Is(L"Parent"))
            return NewFolderObject(m_spServer, *m_spItem->pFolder);
        // Only an item with no state of its own is reported as fully downloaded.
        if (request.Is(L"DownloadState") && ValueOf(m_spItem->props, L"DownloadState") == Value())
            return ToVariant(FULL_ITEM, VT_I4);
        // An object other than Parent is taken to be a collection of parts, so Parent has to be
        // answered earlier.
        if (request.member.vt == VT_DISPATCH)
            return New<CPartsObject>(m_spServer, request.member.strName, m_spItem);
        // A put goes to the buffer, and a read prefers the buffer. If the stored subject is A and
        // this object puts B, it reads B while other objects read A until Save.
        return request.Access(request.bPut || m_unsaved.contains(request.member.strName) ? m_unsaved : m_spItem->props);
    }

    _variant_t ServeMethod(const SRequest& request)
    {
        if (request.Is(L"Move"))
            return Move(FolderOf(request.Argument(0)));
        // Made from the stored item, so puts that have not been saved are missing from the copy.
        if (request.Is(L"Copy"))
            return NewItemObject(m_spServer, m_spServer->mailbox.Copy(*m_spItem));
        if (request.Is(L"GetRecurrencePattern"))
            return GetRecurrencePattern();

        if (request.Is(L"Delete"))
        {
            m_spServer->mailbox.Delete(m_spItem);
            LetGoOfItem();
        }
        else
            Save();
        return {};
    }

    // Even where the id stays, only the returned object can be relied on.
    _variant_t Move(SFolder& target)
    {
        // Refused before anything changes, so this object remains usable.
        if (&target == m_spItem->pFolder)
            throw SFailure{L"The item is already in that folder."};
        m_spServer->mailbox.Move(m_spItem, target);
        LetGoOfItem();
        return NewItemObject(m_spServer, m_spItem);
    }

    void Save()
    {
        // Emptying the buffer makes later reads come from the stored item again.
        for (auto& [strName, value] : std::exchange(m_unsaved, {}))
            m_spItem->props[strName] = std::move(value);
    }

    // As in Outlook, asking makes the item recur.
    _variant_t GetRecurrencePattern()
    {
        // Written straight to the stored item, so it holds without a Save. An item without a
        // stored pattern gets an empty part.
        m_spItem->props[L"IsRecurring"] = true;
        const Parts& parts = PartsOf(L"RecurrencePattern");
        return New<CPartObject>(m_spServer, L"RecurrencePattern", m_spItem, parts.empty() ? SPart() : parts.front());
    }

    Properties m_unsaved;
};

} // namespace

_variant_t NewItemObject(const ServerPtr& spServer, const StoredItemPtr& spItem)
{
    return New<CItemObject>(spServer, spItem);
}

void DescribeItem(const SStoredItem& item, SCall& call)
{
    call.strLabel = item.strLabel;
    call.strFolder = item.pFolder ? item.pFolder->strPath : L"";
}

} // namespace host
