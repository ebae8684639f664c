/*
 * Reads and changes Outlook items by member name, through the late-bound calls of the base class.
 * A getter names a property, and the base class turns the answer into text, a number or another
 * wrapper inside a CResult. The setters put their values first and save last. Move and Copy give a
 * new wrapper around what Outlook returned.
 */
#include "outlook/Item.h"

#include "outlook/Folder.h"

const CInterface MAIL_ITEM{OfficeInterfaceID(0x00063034)};        // _MailItem
const CInterface CONTACT_ITEM{OfficeInterfaceID(0x00063021)};     // _ContactItem
const CInterface TASK_ITEM{OfficeInterfaceID(0x00063035)};        // _TaskItem
const CInterface NOTE_ITEM{OfficeInterfaceID(0x00063025)};        // _NoteItem
const CInterface JOURNAL_ITEM{OfficeInterfaceID(0x00063022)};     // _JournalItem
const CInterface APPOINTMENT_ITEM{OfficeInterfaceID(0x00063033)}; // _AppointmentItem

const CInterface CRecurrencePattern::TYPE;
const CInterface CAttachment::TYPE;
const CInterface CRecipient::TYPE;

namespace
{

constexpr int olHeaderOnly = 0;
constexpr int olFullItem = 1;
constexpr int olNoFlag = 0;
constexpr int olFlagMarked = 2;
constexpr int olNoFlagIcon = 0;
constexpr int olRedFlagIcon = 6;

} // namespace

CResult<CBstr> CAttachment::GetFileName() const
{
    return GetText(L"FileName");
}

CResult<CBstr> CRecipient::GetAddress() const
{
    return GetText(L"Address");
}

CResult<CBstr> CRecipient::GetName() const
{
    return GetText(L"Name");
}

CItem CItem::FromFetched(const CResult<CVariant>& fetched, const CInterface& type)
{
    // A failed fetch holds an empty variant, so it takes the null path here and ends as an empty
    // item.
    const VARIANT& value = fetched.Value().Get();
    return {type.QueryIfSupported(value.vt == VT_DISPATCH ? value.pdispVal : nullptr), type};
}

CResult<CBstr> CItem::GetEntryID() const
{
    return GetText(L"EntryID");
}

CResult<CFolder> CItem::GetParent() const
{
    return As<CFolder>(Get(L"Parent"));
}

CResult<CAttachments> CItem::GetAttachments() const
{
    return As<CAttachments>(Get(L"Attachments"));
}

CResult<CRecipients> CItem::GetRecipients() const
{
    return As<CRecipients>(Get(L"Recipients"));
}

bool CItem::IsHeaderOnly() const
{
    // A failed read counts as a full item, so the answer is true only when Outlook gave 0.
    return GetNumber(L"DownloadState").ValueOr(olFullItem) == olHeaderOnly;
}

CResult<CRecurrencePattern> CItem::GetRecurrencePattern() const
{
    // Merely asking for the pattern of an appointment that has none would make it recur.
    const CResult<VARIANT_BOOL> recurs = GetYesNo(L"IsRecurring");
    // Value() is zero after a failure and would pass for "does not recur".
    if (recurs.Failed())
        return CResult<CRecurrencePattern>::Failure(recurs.Code());
    if (!recurs.Value())
        return CRecurrencePattern();

    CResult<CRecurrencePattern> pattern = As<CRecurrencePattern>(Call(L"GetRecurrencePattern"));
    // Success without an object would tell the caller that nothing recurs, though IsRecurring has
    // just said otherwise, so it becomes a failure.
    return pattern.Failed() || pattern.Value() ? pattern : CResult<CRecurrencePattern>::Failure(E_POINTER);
}

CResult<CItem> CItem::Move(const CFolder& destination) const
{
    return AsHandedBack(Call(L"Move", {CVariant::FromObject(destination.GetDispatch())}));
}

CResult<CItem> CItem::Copy() const
{
    return AsHandedBack(Call(L"Copy"));
}

HRESULT CItem::Delete() const
{
    return Call(L"Delete").Code();
}

HRESULT CItem::SetRedFlag(bool bFlagged) const
{
    // True puts 2 and then 6, false puts 0 and 0. The first failure ends the sequence before Save.
    HRESULT hr = Put(L"FlagStatus", CVariant::FromNumber(bFlagged ? olFlagMarked : olNoFlag));
    if (SUCCEEDED(hr))
        hr = Put(L"FlagIcon", CVariant::FromNumber(bFlagged ? olRedFlagIcon : olNoFlagIcon));
    return SUCCEEDED(hr) ? Save() : hr;
}

HRESULT CItem::SetExpiryTime(DATE dtExpiry) const
{
    const HRESULT hr = Put(L"ExpiryTime", CVariant::FromDate(dtExpiry));
    return SUCCEEDED(hr) ? Save() : hr;
}

// The move or copy has been made, so a query that fails must neither make it look undone nor lose the item.
CResult<CItem> CItem::AsHandedBack(const CResult<CVariant>& given) const
{
    // If the call itself failed, this holds its error and a null object. TryQuery then gives null
    // too, and the error is returned.
    const CResult<CItem> untyped = As<CItem>(given, CInterface::UNKNOWN);
    const CItem typed(GetInterface().TryQuery(untyped.Value().GetDispatch()), GetInterface());
    return typed ? typed : untyped;
}

HRESULT CItem::Save() const
{
    return Call(L"Save").Code();
}
