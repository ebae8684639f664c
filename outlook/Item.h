// Items and the objects that belong to one.
#pragma once

#include "outlook/OutlookObject.h"

extern const CInterface MAIL_ITEM;
extern const CInterface CONTACT_ITEM;
extern const CInterface TASK_ITEM;
extern const CInterface NOTE_ITEM;
extern const CInterface JOURNAL_ITEM;
extern const CInterface APPOINTMENT_ITEM;

// An object whose properties are named by the comparison tables.
class CPropertyBag : public COutlookObject
{
public:
    using COutlookObject::COutlookObject;

    using COutlookObject::GetDate;
    using COutlookObject::GetNumber;
    using COutlookObject::GetText;
    using COutlookObject::GetYesNo;
};

class CRecurrencePattern : public CPropertyBag
{
public:
    static const CInterface TYPE;
    using CPropertyBag::CPropertyBag;
};

class CAttachment : public COutlookObject
{
public:
    static const CInterface TYPE;
    using COutlookObject::COutlookObject;

    CResult<CBstr> GetFileName() const;
};

class CRecipient : public COutlookObject
{
public:
    static const CInterface TYPE;
    using COutlookObject::COutlookObject;

    CResult<CBstr> GetAddress() const;
    CResult<CBstr> GetName() const;
};

template <class TElement>
class CCollection : public COutlookObject
{
public:
    static inline const CInterface TYPE;
    using COutlookObject::COutlookObject;

    CResult<int> GetCount() const { return GetNumber(L"Count"); }
    // Counts from 1.
    CResult<TElement> GetItem(int nIndex) const { return As<TElement>(Call(L"Item", {CVariant::FromNumber(nIndex)})); }
};

using CAttachments = CCollection<CAttachment>;
using CRecipients = CCollection<CRecipient>;

class CFolder;

// An item of one of the six types above. A server lets a client hold only some 250 items open, so none
// is kept longer than it is needed.
class CItem : public CPropertyBag
{
public:
    using CPropertyBag::CPropertyBag;

    // Nothing if the fetch failed or gave an item of another type. An item that cannot say whether it
    // is of this type throws CComError.
    static CItem FromFetched(const CResult<CVariant>& fetched, const CInterface& type);

    CResult<CBstr> GetEntryID() const;
    CResult<CFolder> GetParent() const;
    CResult<CAttachments> GetAttachments() const;
    CResult<CRecipients> GetRecipients() const;

    // For e-mail: whether Outlook says that it has downloaded no more than the header.
    bool IsHeaderOnly() const;

    // Nothing if the appointment does not recur.
    CResult<CRecurrencePattern> GetRecurrencePattern() const;

    // Gives the moved item, whose EntryID may be a new one. This object is of no further use.
    CResult<CItem> Move(const CFolder& destination) const;
    // Makes a copy in the item's own folder.
    CResult<CItem> Copy() const;
    // Moves the item to its store's Deleted Items, but destroys an item that is there already.
    HRESULT Delete() const;

    // For e-mail. Both save the item.
    HRESULT SetRedFlag(bool bFlagged) const;
    HRESULT SetExpiryTime(DATE dtExpiry) const;

private:
    CResult<CItem> AsHandedBack(const CResult<CVariant>& given) const;
    HRESULT Save() const;
};
