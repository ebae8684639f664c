/*
 * Builds the table of COM interfaces that the host offers, with the access, type and parameters of
 * each member. Plain interfaces are written out by hand, while items and parts draw their
 * properties from PropertyTable. The table is made on first use and stays constant; lookups go by
 * interface name first, then by member name or dispatch id. A member's id follows from its
 * position, so the order of the lists matters, and an interface must stay within 1,000 members or
 * its ids would run into the next one's.
 */
#include "tests/host/Interfaces.h"

#include "tests/host/Error.h"
#include "tests/host/PropertyTable.h"

#include <algorithm>

namespace host
{
namespace
{

SMember ReadOnly(std::wstring_view strName, VARTYPE vt)
{
    return {strName, DISPATCH_PROPERTYGET, vt};
}

SMember Writable(std::wstring_view strName, VARTYPE vt)
{
    return {strName, DISPATCH_PROPERTYGET | DISPATCH_PROPERTYPUT, vt};
}

SMember Method(std::wstring_view strName, std::vector<SParameter> arrParameters = {})
{
    return {strName, DISPATCH_METHOD, VT_EMPTY, std::move(arrParameters)};
}

SParameter Optional(VARTYPE vt)
{
    return {vt, true};
}

// Count comes first and Item second, so their ids are idFirst and idFirst + 1. Without an iid the
// collection has no interface id of its own in the table.
SInterface Collection(std::wstring_view strName, std::optional<IID> iid = {})
{
    return {strName, iid, {ReadOnly(L"Count", VT_I4), Method(L"Item", {{VT_I4}})}};
}

// Takes the properties whose interface name matches exactly, and makes them read-only whatever
// they are. A name that PropertyTable does not know gives a part without members.
SInterface Part(std::wstring_view strName)
{
    SInterface part{strName};
    for (const SProperty& property : PropertyTable())
        if (property.strInterface == strName)
            part.arrMembers.push_back(ReadOnly(property.strName, property.vt));
    return part;
}

// Tells which item properties get no put: those that hold an object, and the listed ones. Size and
// EntryID are therefore read-only on every item that has them.
bool IsKeptByOutlook(const SProperty& property)
{
    static constexpr std::wstring_view names[] = {L"CreationTime", L"EntryID", L"IsRecurring", L"LastModificationTime",
                                                  L"ReceivedTime", L"SentOn",  L"Size"};
    return property.vt == VT_DISPATCH || std::ranges::count(names, property.strName);
}

// An item with the properties of every interface whose name ends in strOwners.
SInterface Item(std::wstring_view strName, unsigned long nId, std::wstring_view strOwners)
{
    SInterface item{strName,
                    OfficeId(nId),
                    {ReadOnly(L"Parent", VT_DISPATCH), Method(L"Move", {{VT_DISPATCH}}), Method(L"Copy"),
                     Method(L"Delete"), Method(L"Save")},
                    true};
    // With L"_MailItem" as owner only that interface's properties match, but L"Item" matches those
    // of every item interface. Many names then turn up more than once; Find lets the first one in
    // and drops the rest, since a second entry could never be found by name. It also guards the
    // five members above.
    for (const SProperty& property : PropertyTable())
        if (property.strInterface.ends_with(strOwners) && !item.Find(property.strName))
            item.arrMembers.push_back((IsKeptByOutlook(property) ? ReadOnly : Writable)(property.strName, property.vt));
    // Added at the end, so it moves no property to another id.
    if (strName == L"_AppointmentItem")
        item.arrMembers.push_back(Method(L"GetRecurrencePattern"));
    return item;
}

SInterface ScannedItem(std::wstring_view strName, unsigned long nId)
{
    return Item(strName, nId, strName);
}

// It may have any item's properties, so that nothing but its interface id keeps it out of a scan.
SInterface OtherItem(std::wstring_view strName, unsigned long nId)
{
    return Item(strName, nId, L"Item");
}

std::vector<SInterface> MakeInterfaces()
{
    // The order here decides the ids. An entry put in the middle shifts those of all later
    // interfaces by 1000, so ids should be looked up by name and not written down as numbers.
    std::vector<SInterface> interfaces = {
        {L"_Application", OfficeId(0x00063001), {Method(L"GetNamespace", {{VT_BSTR}}), Method(L"ActiveExplorer")}},
        {L"_Explorer", OfficeId(0x00063003), {ReadOnly(L"CommandBars", VT_DISPATCH)}},
        {L"CommandBars",
         {},
         {Method(L"Add", {Optional(VT_BSTR), Optional(VT_I4), Optional(VT_BOOL), Optional(VT_BOOL)})}},
        {L"CommandBar", {}, {ReadOnly(L"Controls", VT_DISPATCH), Writable(L"Visible", VT_BOOL)}},
        {L"CommandBarControls",
         {},
         {Method(L"Add", {Optional(VT_I4), Optional(VT_I4), Optional(VT_BSTR), Optional(VT_I4), Optional(VT_BOOL)})}},
        {L"_CommandBarButton",
         OfficeId(0x000C030E),
         {Writable(L"Style", VT_I4), Writable(L"Caption", VT_BSTR), Writable(L"TooltipText", VT_BSTR),
          Writable(L"Tag", VT_BSTR), Writable(L"Enabled", VT_BOOL), Writable(L"Visible", VT_BOOL)}},
        {L"_NameSpace",
         OfficeId(0x00063002),
         {ReadOnly(L"Folders", VT_DISPATCH), Method(L"GetDefaultFolder", {{VT_I4}}),
          Method(L"GetFolderFromID", {{VT_BSTR}, {VT_BSTR}}), Method(L"GetItemFromID", {{VT_BSTR}, {VT_BSTR}})}},
        {L"MAPIFolder",
         OfficeId(0x00063006),
         {ReadOnly(L"EntryID", VT_BSTR), ReadOnly(L"StoreID", VT_BSTR), ReadOnly(L"Name", VT_BSTR),
          ReadOnly(L"FolderPath", VT_BSTR), ReadOnly(L"DefaultItemType", VT_I4), ReadOnly(L"Folders", VT_DISPATCH),
          ReadOnly(L"Items", VT_DISPATCH)}},
        {L"_Folders", OfficeId(0x00063040), {Method(L"GetFirst"), Method(L"GetNext")}},
        Collection(L"_Items", OfficeId(0x00063041)),
        ScannedItem(L"_MailItem", 0x00063034),
        ScannedItem(L"_ContactItem", 0x00063021),
        ScannedItem(L"_TaskItem", 0x00063035),
        ScannedItem(L"_NoteItem", 0x00063025),
        ScannedItem(L"_JournalItem", 0x00063022),
        ScannedItem(L"_AppointmentItem", 0x00063033),
        OtherItem(L"_MeetingItem", 0x00063062),
        OtherItem(L"_DistListItem", 0x00063081),
        Collection(L"Attachments"),
        Collection(L"Recipients"),
        Part(L"Attachment"),
        Part(L"Recipient"),
        Part(L"RecurrencePattern"),
    };

    DISPID idFirst = 0;
    // The sum is assigned before it is stored, so _Application starts at 1000, _Explorer at 2000
    // and _Items, the tenth, at 10000. No member has an id below 1000.
    for (SInterface& each : interfaces)
        each.idFirst = idFirst += 1000;
    return interfaces;
}

} // namespace

// Compares names exactly, including their case, and gives null when there is no match. The pointer
// leads into arrMembers, so a position can be computed from it, but it is valid only while that
// vector does not change.
const SMember* SInterface::Find(std::wstring_view strMember) const
{
    const auto it = std::ranges::find(arrMembers, strMember, &SMember::strName);
    return it != arrMembers.end() ? &*it : nullptr;
}

// The lower bound is tested first, so the difference is never negative when it serves as an index.
// For _Items, 10001 gives Item, while 10002 gives null because there are only two members.
const SMember* SInterface::Find(DISPID id) const
{
    return id >= idFirst && id - idFirst < std::ssize(arrMembers) ? &arrMembers[id - idFirst] : nullptr;
}

// A local static is initialised once even if several threads arrive together. As the vector is
// const and lives until the process ends, references and pointers into it can be kept.
const std::vector<SInterface>& Interfaces()
{
    static const std::vector<SInterface> interfaces = MakeInterfaces();
    return interfaces;
}

// Throws for an unknown name instead of giving null, so callers can use the reference without a
// check.
const SInterface& Interface(std::wstring_view strName)
{
    const auto it = std::ranges::find(Interfaces(), strName, &SInterface::strName);
    if (it == Interfaces().end())
        throw CError(L"there is no interface " + Quoted(strName));
    return *it;
}

} // namespace host
