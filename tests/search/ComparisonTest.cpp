// Which two items are duplicates.
#include "search/KindProfile.h"
#include "search/fields/CalendarFields.h"
#include "search/fields/ContactFields.h"
#include "search/fields/EmailFields.h"
#include "tests/host/PropertyTable.h"
#include "tests/search/ScanRig.h"

#include <algorithm>
#include <regex>

namespace
{

using CNames = std::set<std::wstring, std::less<>>;
using host::Attachments;
using host::Parts;
using host::Recipient;

// What a row promises to compare is worked out from its caption, so that a row which points at the
// wrong property shows. These are the captions that do not spell their property.
// clang-format off
const std::map<std::wstring, CNames> IRREGULAR_CAPTIONS = {
    {L"% Complete", {L"PercentComplete"}},
    {L"Assigned", {L"DelegationState"}},
    {L"Attached Files", {L"Attachments"}},
    {L"Attachment", {L"Attachments"}},
    {L"Business Phone 2", {L"Business2TelephoneNumber"}},
    {L"City", {L"MailingAddressCity"}},
    {L"Comment", {L"Body"}},
    {L"Company", {L"Companies", L"CompanyName"}},
    {L"Contact", {L"ContactNames"}},
    {L"Content", {L"Body"}},
    {L"Conversation", {L"ConversationTopic"}},
    {L"Country/Region", {L"MailingAddressCountry"}},
    {L"Created", {L"CreationTime"}},
    {L"Date and time of sending", {L"SentOn"}},
    {L"E-mail", {L"Email1Address"}},
    {L"E-mail 2", {L"Email2Address"}},
    {L"E-mail 3", {L"Email3Address"}},
    {L"E-mail Display Name", {L"Email1DisplayName"}},
    {L"Email Address Type", {L"Email1AddressType"}},
    {L"Email Content Text", {L"Body"}},
    {L"Entry Type", {L"Type"}},
    {L"Hobbies", {L"Hobby"}},
    {L"Home Phone 2", {L"Home2TelephoneNumber"}},
    {L"Modified", {L"LastModificationTime"}},
    {L"Nickname", {L"NickName"}},
    {L"Notes", {L"Body"}},
    {L"Priority", {L"Importance"}},
    {L"Private", {L"Sensitivity"}},
    {L"Recipients Allowed", {L"Recipients"}},
    {L"Recurrence", {L"RecurrenceState"}},
    {L"Recurrence Pattern", {L"IsRecurring", L"RecurrenceType", L"Interval", L"DayOfWeekMask", L"DayOfMonth", L"MonthOfYear", L"Instance"}},
    {L"Recurrence Range End", {L"IsRecurring", L"NoEndDate", L"PatternEndDate"}},
    {L"Recurrence Range Start", {L"IsRecurring", L"PatternStartDate"}},
    {L"Recurring", {L"IsRecurring"}},
    {L"Remind Beforehand", {L"ReminderMinutesBeforeStart"}},
    {L"Reminder", {L"ReminderSet", L"ReminderTime"}},
    {L"Request Status", {L"ResponseState"}},
    {L"Requested By", {L"Delegator"}},
    {L"Show Time As", {L"BusyStatus"}},
    {L"State", {L"MailingAddressState"}},
    {L"Street Address", {L"MailingAddressStreet"}},
    {L"ZIP/Postal Code", {L"MailingAddressPostalCode"}},
};
// clang-format on

const CNames ENUMERATIONS = {L"BusyStatus",     L"Color",         L"DelegationState", L"Importance", L"RecurrenceState",
                             L"RecurrenceType", L"ResponseState", L"Sensitivity",     L"Status"};

// The properties that the host has for the kind, a calendar item's pattern included.
std::vector<host::SProperty> PropertiesOf(const STestKind& kind)
{
    std::vector<host::SProperty> arrProperties;
    for (const host::SProperty& property : host::PropertyTable())
    {
        // A calendar item also brings the properties of its RecurrencePattern. OwnerOf later puts
        // those on the pattern part, not on the item itself.
        const bool bOfPattern = kind.nKind == ITEM_CALENDAR && property.strInterface == L"RecurrencePattern";
        // EntryID is kept out, so neither FullItem nor a check of single properties ever sets it
        // or makes it fail.
        if ((property.strInterface == kind.szClass || bOfPattern) && property.strName != L"EntryID")
            arrProperties.push_back(property);
    }
    return arrProperties;
}

// Links a row to a property by caption alone. An irregular caption is looked up. Any other is
// turned into a property name, so "Business Phone" becomes BusinessPhone, then BusinessTelephone,
// and matches BusinessTelephoneNumber through the optional ending.
bool Promises(const SCompareFieldRow& row, const host::SProperty& property)
{
    // An entry in the table decides alone and never falls through to the spelling rule. It may
    // name several properties, and a kind is checked for those that it has.
    if (const auto itCaption = IRREGULAR_CAPTIONS.find(row.szName); itCaption != IRREGULAR_CAPTIONS.end())
        return itCaption->second.contains(property.strName);

    // Static, because building a regex is costly and this runs for each pair of row and property.
    static const std::wregex unspoken(L"'s|[-/ ]|Field"), phone(L"Phone"), box(L"POBox");
    std::wstring strName = std::regex_replace(row.szName, unspoken, L"");
    // Must follow the removal of spaces: "PO Box" has to be "POBox" before the box pattern can
    // find it.
    strName = std::regex_replace(std::regex_replace(strName, phone, L"Telephone"), box, L"PostOfficeBox");
    return property.strName == strName || property.strName == strName + L"Number";
}

// Two values that are as close as values of the type can be.
host::Value Sample(const host::SProperty& property, bool bOther)
{
    // Each case gives a pair that a careless comparison would take for equal, so that the tests
    // notice folded case, cut integers or rounded times.
    switch (property.vt)
    {
    case VT_BSTR:
        // The two differ only in the case of one letter.
        return bOther ? L"text" : L"Text";
    case VT_I4:
        // 0x10002 has 2 in its lower 16 bits, so a comparison that cuts the value to 16 bits would
        // see no difference.
        return bOther ? 0x10002 : 2;
    case VT_BOOL:
        return !bOther;
    case VT_DATE:
        // A millionth of a day is about 0.09 seconds, so times that are rounded to whole seconds
        // would look equal.
        return bOther ? 45000.250001 : 45000.25;
    default:
        // Any type not handled above ends here and gets a list: recipients whose addresses differ
        // in case, or else attachments whose file names do.
        if (property.strName == L"Recipients")
            return Parts{Recipient(bOther ? L"ann@example.com" : L"Ann@example.com", L"Ann")};
        return Attachments({bOther ? L"plan.pdf" : L"Plan.pdf"});
    }
}

// The item itself or its pattern, whichever has the property.
std::pair<host::Properties&, host::FailList&> OwnerOf(const host::SProperty& property, host::SItem& item)
{
    // Both results refer into the item that was passed, so they must not outlive it.
    if (property.strInterface != L"RecurrencePattern")
        return {item.props, item.fail};
    // Creates the pattern with one empty part if there is none and otherwise keeps the one that
    // exists. So properties can be set one after another without losing the earlier ones.
    host::SPart& pattern = std::get<Parts>(item.props.try_emplace(L"RecurrencePattern", Parts(1)).first->second)[0];
    return {pattern.props, pattern.fail};
}

// Takes the item by value, so the caller's item stays as it was and can serve as the other half of
// a pair.
host::SItem With(host::SItem item, const host::SProperty& property, host::Value value)
{
    OwnerOf(property, item).first[std::wstring(property.strName)] = std::move(value);
    return item;
}

// The stored value stays. Only reading it is made to fail, so the item still differs from its
// readable twin in nothing else.
host::SItem Failing(host::SItem item, const host::SProperty& property)
{
    OwnerOf(property, item).second.emplace(property.strName);
    return item;
}

// Gives every property of the kind its first sample, so that a later change to one property is the
// only difference between two items.
host::SItem FullItem(const STestKind& kind)
{
    host::SItem item{L"", kind.szClass};
    for (const host::SProperty& property : PropertiesOf(kind))
        item = With(std::move(item), property, Sample(property, false));
    return item;
}

// Scans the pair in both orders, alone and in a crowd. All must agree and must leave the items as they are.
bool AreDuplicates(int nItemKind, const std::vector<size_t>& arrFields, const host::SItem& left,
                   const host::SItem& right)
{
    // It is met first and cannot be fetched again, so both items get a digest before they meet.
    host::SItem lookAlike = left;
    lookAlike.fail.insert(L"GetItemFromID");

    // Collects the number of duplicates of each of the four runs. A set with one member means that
    // all agreed.
    std::set<int> counts;
    for (const std::vector<host::SItem>& arrItems : std::vector<std::vector<host::SItem>>{
             {left, right}, {right, left}, {left, right, lookAlike}, {right, left, lookAlike}})
    {
        CScanRig rig(nItemKind);
        for (const host::SItem& item : arrItems)
            rig.Mailbox().AddItem(FOLDER_A, item);
        // Only the given fields are compared, so any other difference between the items must not
        // count.
        rig.TickOnly(arrFields);
        // Copying leaves the originals alone, so the folder must still hold exactly the items that
        // were added. An operation that moves, flags or deletes would break that check.
        rig.Choose(EOperation::Copy);
        rig.Run();
        // The look-alike fails when it is fetched again, and even then the run has to end in
        // success.
        EXPECT_EQ(rig.m_arrReport.back(), SUCCESS_LINE);
        EXPECT_EQ(rig.Mailbox().Items(FOLDER_A), arrItems);
        counts.insert(rig.CountDuplicates());
    }
    EXPECT_EQ(counts.size(), 1U) << "the order of the two items, or their company, matters";
    // True only if every run found a duplicate. If the runs disagree and one found none, the
    // result is false and the expectation above has failed as well.
    return !counts.contains(0);
}

// Calls the check for each row and each property that it promises.
template <class TCheck>
void ForEachComparedProperty(TCheck check)
{
    // Gathers the rows that match no property of their kind. Without this list a misspelt caption
    // would silently drop out of all the checks.
    std::vector<std::wstring> arrNotCompared;
    for (const STestKind& kind : TEST_KINDS)
        for (const SCompareFieldRow& row : GetKindProfile(kind.nKind).fields)
        {
            std::vector<host::SProperty> arrProperties = PropertiesOf(kind);
            std::erase_if(arrProperties, [&](const host::SProperty& property) { return !Promises(row, property); });
            if (arrProperties.empty())
                arrNotCompared.push_back(row.szName);
            for (const host::SProperty& property : arrProperties)
            {
                // Lives until the end of the loop body, so any failure within the check names the
                // kind, the row and the property.
                SCOPED_TRACE(testing::Message()
                             << kind.szClass << ", " << row.szName << ", " << std::wstring(property.strName));
                check(kind, row, property);
            }
        }
    // The order counts: first by kind, then by row. The first four belong to contacts and the
    // other five to calendar items, which is why "Contacts" is there twice. A new row that
    // compares nothing must be added here and to the last test of this file.
    EXPECT_THAT(arrNotCompared,
                testing::ElementsAre(L"Contacts", L"Location", L"Flag Status", L"Follow Up Flag", L"Contacts",
                                     L"Scheduling", L"Directory Server", L"Due By", L"Label"));
}

// Changes one property of a full item at a time. The row that promises the property must then tell
// the items apart, and all the rows that do not promise it, ticked together, must still find them
// equal.
TEST(Comparison, EveryRowComparesWhatItsCaptionSaysAndNoOtherDoes)
{
    ForEachComparedProperty([](const STestKind& kind, const SCompareFieldRow& row, const host::SProperty& property) {
        // Rows that share the property are left out as well. IsRecurring, for example, belongs to
        // "Recurring" and to the recurrence rows, so a change to it may rightly show in each of
        // them.
        std::vector<size_t> arrOtherRows;
        for (const SCompareFieldRow& other : GetKindProfile(kind.nKind).fields)
        {
            if (!Promises(other, property))
                arrOtherRows.push_back(other.nField);
        }
        const host::SItem item = FullItem(kind);
        const host::SItem changed = With(item, property, Sample(property, true));
        EXPECT_FALSE(AreDuplicates(kind.nKind, {row.nField}, item, changed));
        EXPECT_TRUE(AreDuplicates(kind.nKind, arrOtherRows, item, changed));
    });
}

// Nothing if an unreadable value equals no other.
std::optional<host::Value> Preset(const SCompareFieldRow& row, const host::SProperty& property)
{
    // The "Recurring" row compares the flag itself, so there it has a preset. The pattern and
    // range rows need the flag to know whether there is a pattern, so for them an unreadable one
    // equals nothing. The wstring makes this a comparison of texts, not of pointers.
    const bool bPatternUnknown = property.strName == L"IsRecurring" && row.szName != std::wstring(L"Recurring");
    if (property.strName == L"Body" || property.vt == VT_DISPATCH || bPatternUnknown)
        return std::nullopt;
    if (property.vt == VT_BOOL)
        return true;
    // The preset of an enumeration is -1, and that of the remaining types is the default
    // host::Value.
    return ENUMERATIONS.contains(property.strName) ? host::Value(-1) : host::Value();
}

// Compares an item with an unreadable property to three others: the same item when readable, one
// that holds the preset, and itself.
TEST(Comparison, AnUnreadablePropertyCountsAsItsPreset)
{
    ForEachComparedProperty([](const STestKind& kind, const SCompareFieldRow& row, const host::SProperty& property) {
        // Starts from the second sample, since it never equals the preset. For a flag it is false
        // while the preset is true; with the first sample the first expectation would fail.
        const host::SItem item = With(FullItem(kind), property, Sample(property, true));
        const host::SItem unreadable = Failing(item, property);
        const std::optional<host::Value> preset = Preset(row, property);
        EXPECT_FALSE(AreDuplicates(kind.nKind, {row.nField}, unreadable, item));
        // Without a preset the partner gets the default value, and even that must not match.
        EXPECT_EQ(
            AreDuplicates(kind.nKind, {row.nField}, unreadable, With(item, property, preset.value_or(host::Value()))),
            preset.has_value());
        // Two unreadable values are equal if both become the same preset. Recipients are the
        // exception: an unreadable list has no preset and does not match an empty one, but does
        // match another unreadable list.
        EXPECT_EQ(AreDuplicates(kind.nKind, {row.nField}, unreadable, unreadable),
                  preset.has_value() || property.strName == L"Recipients");
    });
}

TEST(Comparison, TextsAndListsMatchOnlyAsAWhole)
{
    // Each case puts one property on two otherwise empty emails, so that this property alone
    // decides the result.
    struct SCase
    {
        const wchar_t* szProperty;
        host::Value left;
        host::Value right;
        bool bEqual;
    };
    const host::SPart ann = Recipient(L"ann@example.com", L"Ann"), bob = Recipient(L"bob@example.com", L"Bob");
    // Works on a copy of the part and replaces its list of failures, so the shared ann and file
    // stay readable for the other cases.
    const auto failing = [](host::SPart part, const wchar_t* szMember) {
        part.fail = {szMember};
        return Parts{part};
    };
    const host::SPart file = Attachments({L"a.txt"})[0];
    // Long enough that the two bodies made from it have the same length, 103, and differ only in
    // their last three characters. A comparison of lengths or of beginnings would call them equal.
    const std::wstring strLong(100, L'.');

    const SCase cases[] = {
        {L"Subject", {}, L"", false},
        {L"Subject", L"Plan", L"Plan ", false},
        {L"Body", {}, {}, true},
        {L"Body", {}, L"", false},
        {L"Body", strLong + L"yes", strLong + L"no!", false},
        {L"SentOn", 0.0, -0.0, true},
        {L"Attachments", Attachments({L"a.txt", L"b.txt"}), Attachments({L"b.txt", L"a.txt"}), true},
        {L"Attachments", Attachments({L"a.txt"}), Attachments({L"data.txt"}), false},
        {L"Attachments", Attachments({L"a.txt"}), Attachments({L""}), false},
        {L"Attachments", Attachments({L"a.txt"}), {}, false},
        {L"Attachments", Attachments({L"x", L"x"}), Attachments({L"x", L"y"}), false},
        {L"Attachments", Attachments({L"x", L"x", L"y"}), Attachments({L"x", L"y", L"y"}), false},
        {L"Attachments", failing(file, L"Item"), Parts{file}, false},
        {L"Attachments", failing(file, L"Item"), failing(file, L"Item"), false},
        {L"Attachments", failing(file, L"FileName"), failing(file, L"FileName"), false},
        {L"Recipients", Parts{ann, bob}, Parts{bob, ann}, true},
        {L"Recipients", Parts{ann, ann}, Parts{ann, bob}, false},
        {L"Recipients", Parts{ann}, Parts{ann, bob}, false},
        {L"Recipients", Parts{ann}, Parts{Recipient(L"joann@example.com", L"Ann")}, false},
        {L"Recipients", Parts{ann}, Parts{Recipient(L"ann@example.com", L"Anne")}, false},
        {L"Recipients", Parts{ann, bob},
         Parts{Recipient(L"ann@example.com", L"Bob"), Recipient(L"bob@example.com", L"Ann")}, false},
        {L"Recipients", failing(ann, L"Item"), failing(ann, L"Item"), false},
        {L"Recipients", failing(ann, L"Address"), failing(ann, L"Address"), false},
        {L"Recipients", failing(ann, L"Name"), failing(ann, L"Name"), false},
    };
    // Taken by reference, as the number of the case is worked out from its address within the
    // array.
    for (const SCase& each : cases)
    {
        // All five fields are ticked in every case, so the four that are not under test must come
        // out equal on both sides.
        EXPECT_EQ(AreDuplicates(ITEM_EMAIL,
                                {FIELD_EMAIL_SUBJECT, FIELD_EMAIL_CONTENT_TEXT, FIELD_EMAIL_RECIPIENTS,
                                 FIELD_EMAIL_DATE_AND_TIME_OF_SENDING, FIELD_EMAIL_ATTACHED_FILES},
                                {.props = {{each.szProperty, each.left}}}, {.props = {{each.szProperty, each.right}}}),
                  each.bEqual)
            << "case " << &each - cases;
    }
}

// An email whose attachments cannot be counted equals neither itself nor an email without
// attachments. The last check shows that this does not spread to a comparison of recipients.
TEST(Comparison, AttachmentsThatCannotBeCountedDiffer)
{
    const host::SItem uncountable{.fail = {L"Count"}};
    EXPECT_FALSE(AreDuplicates(ITEM_EMAIL, {FIELD_EMAIL_ATTACHED_FILES}, uncountable, uncountable));
    EXPECT_FALSE(AreDuplicates(ITEM_EMAIL, {FIELD_EMAIL_ATTACHED_FILES}, uncountable, {}));
    EXPECT_TRUE(AreDuplicates(ITEM_EMAIL, {FIELD_EMAIL_RECIPIENTS}, uncountable, {}));
}

// Content is taken as not shown if the DownloadState is 0 or an attachment is named message.rpmsg.
// Such an email equals nothing in text or files, not even itself, while subject and recipients
// compare as usual.
TEST(Comparison, AnEmailWhoseContentIsNotShownEqualsNoOther)
{
    struct SCase
    {
        host::SItem left;
        host::SItem right;
        bool bEqualInText;
        bool bEqualInFiles;
    };
    const auto withFiles = [](Parts files) { return host::SItem{.props = {{L"Attachments", std::move(files)}}}; };
    const host::SItem header{.props = {{L"DownloadState", 0}}};
    // The telling attachment is in second place and in other case, so the search must look at
    // every name and ignore case.
    const host::SItem sealed = withFiles(Attachments({L"logo.png", L"Message.RPMSG"}));
    // The first name cannot be read. The search has to go on to the second and not stop there.
    const host::SItem sealedBehindAnObject = withFiles({{.fail = {L"FileName"}}, Attachments({L"message.rpmsg"})[0]});
    // Only the whole name counts; one that merely ends in it is an ordinary attachment.
    const host::SItem similar = withFiles(Attachments({L"my message.rpmsg"}));

    // The last two cases are about failed reads. An unreadable DownloadState counts as a normal
    // email, and unreadable attachments spoil the comparison of files but not that of text.
    const SCase cases[] = {
        {header, header, false, false},
        {header, {}, false, false},
        {sealed, sealed, false, false},
        {sealed, {}, false, false},
        {sealedBehindAnObject, {}, false, false},
        {similar, similar, true, true},
        {{.fail = {L"DownloadState"}}, {}, true, true},
        {{.fail = {L"Attachments"}}, {}, true, false},
    };
    for (const SCase& each : cases)
    {
        SCOPED_TRACE(&each - cases);
        EXPECT_EQ(AreDuplicates(ITEM_EMAIL, {FIELD_EMAIL_CONTENT_TEXT}, each.left, each.right), each.bEqualInText);
        EXPECT_EQ(AreDuplicates(ITEM_EMAIL, {FIELD_EMAIL_ATTACHED_FILES}, each.left, each.right), each.bEqualInFiles);
        EXPECT_TRUE(AreDuplicates(ITEM_EMAIL, {FIELD_EMAIL_SUBJECT, FIELD_EMAIL_RECIPIENTS}, each.left, each.right));
    }

    // The same attachments on a contact change nothing, since the rule is for emails only.
    const host::SItem contact{L"", L"_ContactItem", sealed.props};
    EXPECT_TRUE(AreDuplicates(ITEM_CONTACT, {FIELD_CONTACT_NOTES, FIELD_CONTACT_ATTACHMENT}, contact, contact));
}

// Two single items are equal although they have no pattern, and a single item never equals a
// series. If the pattern of a series cannot be fetched, that series equals nothing, not even
// itself.
TEST(Comparison, PatternsAreComparedOnlyWhenBothItemsRecur)
{
    const host::SItem single{L"", L"_AppointmentItem"};
    const host::SItem series{L"", L"_AppointmentItem", {{L"IsRecurring", true}}};
    const host::SItem broken{L"", L"_AppointmentItem", series.props, {L"GetRecurrencePattern"}};
    for (const size_t nField : {FIELD_CALENDAR_RECURRENCE_PATTERN, FIELD_CALENDAR_RECURRENCE_RANGE_START,
                                FIELD_CALENDAR_RECURRENCE_RANGE_END})
    {
        EXPECT_TRUE(AreDuplicates(ITEM_CALENDAR, {nField}, single, single));
        EXPECT_TRUE(AreDuplicates(ITEM_CALENDAR, {nField}, series, series));
        EXPECT_FALSE(AreDuplicates(ITEM_CALENDAR, {nField}, single, series));
        EXPECT_FALSE(AreDuplicates(ITEM_CALENDAR, {nField}, broken, broken));
        EXPECT_FALSE(AreDuplicates(ITEM_CALENDAR, {nField}, broken, single));
    }

    CScanRig rig(ITEM_CALENDAR);
    rig.Mailbox().AddItem(FOLDER_A, series);
    rig.Mailbox().AddItem(FOLDER_A, series);
    // Here the call succeeds but hands back no pattern, which differs from the failure of the
    // broken item. The two identical series must not count as duplicates in this case either.
    rig.AnswerCalls(L"GetRecurrencePattern", host::Answer::Nothing);
    rig.Run();
    EXPECT_EQ(rig.CountDuplicates(), 0);
}

// If no ticked field can be compared, all items would look alike. The run must therefore stop with
// an error and leave both items in place.
TEST(Comparison, ATaskThatComparesNothingTouchesNothing)
{
    // The email case ticks the index just past the last row. The other two tick every row of their
    // kind that has no property to compare.
    const std::pair<int, std::vector<size_t>> cases[] = {
        {ITEM_EMAIL, {std::size(EMAIL_FIELDS)}},
        {ITEM_CONTACT,
         {FIELD_CONTACT_CONTACTS, FIELD_CONTACT_LOCATION, FIELD_CONTACT_FLAG_STATUS, FIELD_CONTACT_FOLLOW_UP_FLAG}},
        {ITEM_CALENDAR,
         {FIELD_CALENDAR_CONTACTS, FIELD_CALENDAR_SCHEDULING, FIELD_CALENDAR_DIRECTORY_SERVER, FIELD_CALENDAR_DUE_BY,
          FIELD_CALENDAR_LABEL}},
    };
    for (const auto& [nItemKind, arrFields] : cases)
    {
        CScanRig rig(nItemKind);
        rig.Add(FOLDER_A, {L"u", L"v"});
        rig.TickOnly(arrFields);
        rig.m_task.abCompareFields[0] = 2; // only 1 sets a flag
        rig.Run();
        EXPECT_EQ(rig.Layout(), "A: u v");
        EXPECT_THAT(rig.m_arrReport,
                    testing::ElementsAre(SReportItem{REPORT_ERROR, L"None of the selected properties can be compared."},
                                         FAILURE_LINE));
    }
}

} // namespace
