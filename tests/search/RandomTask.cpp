/*
 * Builds a random search task together with the facts a test needs to work out the right outcome
 * by itself. The rig first gets its operation, age limit and compared fields, because the items
 * are then made to suit them. Each item copies one of a few originals, given as indices into lists
 * of barely different values, and the indices of its compared fields form its identity. Items with
 * equal identities are meant as duplicates, and the badness tells which of them is worse. The
 * items go into the rig's mailbox and, folder by folder, into the returned task.
 */
#include "tests/search/RandomTask.h"

#include "search/fields/CalendarFields.h"
#include "search/fields/ContactFields.h"
#include "search/fields/EmailFields.h"
#include "search/fields/JournalFields.h"
#include "search/fields/NoteFields.h"
#include "search/fields/TaskFields.h"

#include <algorithm>
#include <cmath>

namespace
{

using host::Attachments;
using host::Parts;
using CValues = std::vector<host::Value>;

// A property in which items vary. Its values all differ, though only just.
struct STrait
{
    size_t nField;
    const wchar_t* szProperty;
    // Refers to one of the shared lists below. Other code compares its address to learn what sort
    // of trait this is, so a copy of a list would not be recognised.
    const CValues& values;
};

const std::wstring MIDDLE(40, L'.');
const host::SPart ANN = host::Recipient(L"ann@example.com", L"Ann");
// Has Ann's display name, and an address that ends in hers, so neither the name nor a partial
// match tells the two apart.
const host::SPart JOANN = host::Recipient(L"joann@example.com", L"Ann");

// No value is what an unreadable property counts as, except where unreadable means different.
const CValues TEXTS = {L"Plan", L"plan", L"Plan "};
// The two dates are 0.00001 of a day apart, a little under one second.
const CValues DATES = {45000.5, 45000.50001};
const CValues BODIES = {L"Yes" + MIDDLE, L"No!" + MIDDLE, L"", {}};
// a.txt is the tail of data.txt, and the last two sets have the same number of files and share x,
// so neither a partial match nor a count will do.
const CValues FILES = {Parts(), Attachments({L"a.txt"}), Attachments({L"data.txt"}), Attachments({L"x", L"x"}),
                       Attachments({L"x", L"y"})};
const CValues PEOPLE = {Parts{ANN}, Parts{JOANN}, Parts{ANN, ANN}, Parts{ANN, JOANN}};
const CValues PATTERNS = {{}, host::Pattern({{L"Interval", 1}}), host::Pattern({{L"Interval", 2}})};

// Indexed by item kind, so the rows must keep the order of the kinds. An item's choices run
// parallel to its row: choice i is an index into the values of trait i.
const std::vector<STrait> TRAITS[ITEM_KIND_COUNT] = {
    {{FIELD_EMAIL_SUBJECT, L"Subject", TEXTS},
     {FIELD_EMAIL_SENDERS_EMAIL_ADDRESS, L"SenderEmailAddress", TEXTS},
     {FIELD_EMAIL_CONTENT_TEXT, L"Body", BODIES},
     {FIELD_EMAIL_RECIPIENTS, L"Recipients", PEOPLE},
     {FIELD_EMAIL_ATTACHED_FILES, L"Attachments", FILES}},
    {{FIELD_CONTACT_FULL_NAME, L"FullName", TEXTS},
     {FIELD_CONTACT_EMAIL, L"Email1Address", TEXTS},
     {FIELD_CONTACT_NOTES, L"Body", BODIES},
     {FIELD_CONTACT_COMPANY, L"CompanyName", TEXTS},
     {FIELD_CONTACT_ATTACHMENT, L"Attachments", FILES}},
    {{FIELD_TASK_SUBJECT, L"Subject", TEXTS},
     {FIELD_TASK_NOTES, L"Body", BODIES},
     {FIELD_TASK_DUE_DATE, L"DueDate", DATES},
     {FIELD_TASK_RECIPIENTS_ALLOWED, L"Recipients", PEOPLE},
     {FIELD_TASK_ATTACHMENTS, L"Attachments", FILES}},
    {{FIELD_NOTE_SUBJECT, L"Subject", TEXTS},
     {FIELD_NOTE_CONTENT, L"Body", BODIES},
     {FIELD_NOTE_CATEGORIES, L"Categories", TEXTS}},
    {{FIELD_JOURNAL_SUBJECT, L"Subject", TEXTS},
     {FIELD_JOURNAL_NOTES, L"Body", BODIES},
     {FIELD_JOURNAL_START, L"Start", DATES},
     {FIELD_JOURNAL_ATTACHMENTS, L"Attachments", FILES}},
    {{FIELD_CALENDAR_SUBJECT, L"Subject", TEXTS},
     {FIELD_CALENDAR_LOCATION, L"Location", TEXTS},
     {FIELD_CALENDAR_COMMENT, L"Body", BODIES},
     {FIELD_CALENDAR_RECURRENCE_PATTERN, L"RecurrencePattern", PATTERNS},
     {FIELD_CALENDAR_ATTACHMENT, L"Attachments", FILES}},
};

// In a crowd the items share their key, and one trait that is not part of it takes this many values.
constexpr size_t CROWD_VALUES = 20;

// Just these three lists have a form in CrowdValue. Another trait would fall through to its last
// line and get a date.
bool CanMakeCrowd(const STrait& trait)
{
    return &trait.values == &BODIES || &trait.values == &FILES || &trait.values == &DATES;
}

host::Value CrowdValue(const STrait& trait, size_t nChoice)
{
    // Choices 0 to 19 give 100 to 119, so the texts differ while their length stays the same.
    const std::wstring strNumber = std::to_wstring(100 + nChoice);
    if (&trait.values == &BODIES)
        return strNumber + MIDDLE;
    if (&trait.values == &FILES)
        return Attachments({strNumber + L".pdf", L"logo.png"});
    return 45000.5 + static_cast<double>(nChoice);
}

// Items are up to three days old or far older, so that midnight may pass during a run.
constexpr int DAYS = 10;
constexpr int AGES[] = {1, 1, 2, 2, 3, 3 * DAYS};

// Makes an e-mail a mere header or a protected one, and so a duplicate of none while its content is compared.
void HideContent(CDice& dice, const CScanRig& rig, SPlantedItem& planted)
{
    const CCompareFlags& abFlags = rig.m_task.abCompareFields;
    if (dice.OneIn(2))
        planted.item.props[L"DownloadState"] = 0;
    else
    {
        // Needs the Attachments value that MakeItem has already stored, as std::get throws when
        // there is no list of parts.
        std::get<Parts>(planted.item.props[L"Attachments"]).push_back(Attachments({L"message.rpmsg"})[0]);
        planted.bNeedsItsAttachments = !abFlags[FIELD_EMAIL_ATTACHED_FILES];
    }
    // A unique entry makes the identity equal to no other. If neither content nor attachments are
    // compared, the item can still be a duplicate by its other fields.
    if (abFlags[FIELD_EMAIL_CONTENT_TEXT] || abFlags[FIELD_EMAIL_ATTACHED_FILES])
        planted.identity.push_back(dice.Unique());
}

// A copy of one of the originals, now and then with one trait changed, and always with the crowd's.
SPlantedItem MakeItem(CDice& dice, const CScanRig& rig, const std::vector<CIdentity>& arrOriginals,
                      const STrait* pCrowdTrait, double fToday)
{
    const std::vector<STrait>& traits = TRAITS[rig.m_kind.nKind];
    // A copy, so the changes below do not reach the original that later items start from.
    CIdentity choices = dice.Pick(arrOriginals);
    // The new choice is drawn from all the values and may equal the old one, so fewer than one
    // item in three really changes.
    if (const size_t nTrait = dice.Below(traits.size()); dice.OneIn(3))
        choices[nTrait] = dice.Below(traits[nTrait].values.size());

    SPlantedItem planted;
    host::Properties& props = planted.item.props;
    for (size_t i = 0; i < traits.size(); ++i)
    {
        const bool bCrowd = &traits[i] == pCrowdTrait;
        if (bCrowd)
            choices[i] = dice.Below(CROWD_VALUES);
        // A reference into the item, so that the shuffle below acts on the stored value. The order
        // of recipients or attachments thus varies without changing the identity.
        host::Value& value = props[traits[i].szProperty];
        value = bCrowd ? CrowdValue(traits[i], choices[i]) : traits[i].values[choices[i]];
        if (Parts* pParts = std::get_if<Parts>(&value))
            dice.Shuffle(*pParts);
        if (&traits[i].values == &PATTERNS)
            props[L"IsRecurring"] = std::holds_alternative<Parts>(value);
        // Entries are added in the order of the traits, so identities are comparable as long as
        // the ticked fields stay the same for the whole task. A crowd's trait counts here too if
        // it is ticked.
        if (rig.m_task.abCompareFields[traits[i].nField])
            planted.identity.push_back(choices[i]);
    }
    if (rig.m_kind.nKind == ITEM_EMAIL)
        props[L"FlagStatus"] = 1; // neither what flagging nor what removing the flag leaves
    if (rig.m_kind.nKind == ITEM_EMAIL && dice.OneIn(6))
        HideContent(dice, rig, planted);

    const int nAge = dice.Pick(AGES);
    props[rig.m_kind.szTime] = fToday - nAge;
    // The sign of fWorse decides which end is worse: with 1, ages of 1 and 30 days give -1 and
    // -30, so the newer item is the worse one.
    planted.fBadness = -nAge * rig.m_kind.fWorse;

    const bool bStranger = rig.m_kind.nKind != ITEM_CALENDAR && dice.OneIn(20);
    planted.item.strClass = bStranger ? L"_MeetingItem" : rig.m_kind.szClass;
    // With a limit of 10 days, ages 1 to 3 are in and 30 is out. The folder is taken into account
    // later, by MakeRandomTask.
    planted.bInScope = !bStranger && (rig.m_task.nDays == 0 || nAge < DAYS);
    return planted;
}

void ChooseFlags(CDice& dice, CScanRig& rig)
{
    const std::vector<STrait>& traits = TRAITS[rig.m_kind.nKind];
    // One field is certain, so that the task never compares nothing. The loop may add the same
    // field again.
    std::vector<size_t> arrFields = {dice.Pick(traits).nField};
    for (const STrait& trait : traits)
    {
        if (!dice.OneIn(4))
            arrFields.push_back(trait.nField);
    }
    rig.TickOnly(arrFields);
}

} // namespace

SRandomTask MakeRandomTask(CDice& dice, CScanRig& rig)
{
    SRandomTask task{dice.Pick(OperationsOf(rig.m_kind.nKind)), dice.OneIn(2) ? TARGET : ARCHIVE_TARGET};
    rig.Choose(task.eOperation, task.strTarget);
    rig.m_task.nDays = dice.OneIn(4) ? DAYS : 0;
    ChooseFlags(dice, rig);

    const std::vector<STrait>& traits = TRAITS[rig.m_kind.nKind];
    const STrait& candidate = traits[dice.Below(traits.size())];
    task.bCrowd = CanMakeCrowd(candidate) && dice.OneIn(2);

    // A crowd has a single original, so that its items agree in most traits. Otherwise there are
    // one to four.
    std::vector<CIdentity> arrOriginals(task.bCrowd ? 1 : 1 + dice.Below(4));
    for (CIdentity& choices : arrOriginals)
        for (const STrait& trait : traits)
            choices.push_back(dice.Below(trait.values.size()));

    // Taken once, so that the items' ages all count from the same midnight.
    const double fToday = std::floor(host::Now());
    const bool bHasDestination = task.eOperation == EOperation::Move || task.eOperation == EOperation::Copy ||
                                 task.eOperation == EOperation::CopyAndFlag;
    std::vector<std::wstring> arrChosen;
    std::vector arrPaths = {FOLDER_A, FOLDER_B, ARCHIVE, task.strTarget, DELETED_ITEMS, ARCHIVE_DELETED_ITEMS};
    dice.Shuffle(arrPaths);
    for (const std::wstring& strPath : arrPaths)
    {
        // FOLDER_A is in each task, so at least one folder is searched. The Deleted Items folders
        // are chosen one time in four, the others one time in two.
        const bool bChosen = strPath == FOLDER_A || dice.OneIn(strPath.ends_with(L"Deleted Items") ? 4 : 2);
        if (bChosen)
            arrChosen.push_back(strPath);
        // A chosen folder that is also the destination of a move or copy is passed to the rig but
        // does not count as scanned.
        if (bChosen && !(bHasDestination && strPath == task.strTarget))
            task.scannedFolders.insert(strPath);

        const size_t nMost = task.bCrowd ? 40 : 16;
        // Folders that are not chosen get up to three items as well, which the task has to leave
        // alone.
        std::vector<SPlantedItem> arrItems(dice.Below(bChosen ? nMost : 4));
        for (SPlantedItem& planted : arrItems)
        {
            planted = MakeItem(dice, rig, arrOriginals, task.bCrowd ? &candidate : nullptr, fToday);
            // Numbers start at 1 within each folder, so the third item's label ends in #3.
            planted.item.strLabel = strPath + L'#' + std::to_wstring(&planted - arrItems.data() + 1);
            planted.strFolder = strPath;
            // Narrows what MakeItem decided, and relies on the folder having been entered in
            // scannedFolders above.
            planted.bInScope &= task.scannedFolders.contains(strPath);
            rig.Mailbox().AddItem(strPath, planted.item);
        }
        // Stored in reverse, so the item added last to a folder comes first.
        task.arrItems.insert(task.arrItems.end(), arrItems.rbegin(), arrItems.rend());
    }
    rig.Choose(arrChosen);
    return task;
}
