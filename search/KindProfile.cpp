#include "search/KindProfile.h"

#include "search/fields/CalendarFields.h"
#include "search/fields/ContactFields.h"
#include "search/fields/EmailFields.h"
#include "search/fields/JournalFields.h"
#include "search/fields/NoteFields.h"
#include "search/fields/TaskFields.h"

namespace
{

constexpr const wchar_t* DESTINATION_FAILURE = L"Failed to get the destination folder.";
constexpr const wchar_t* DESTINATION_SKIP_SUFFIX =
    L"    This folder was skipped. It has been selected as the destination folder for found duplicates.";
constexpr const wchar_t* OPEN_FAILURE_SUFFIX = L"    Can not open the folder!";

constexpr SScanWording EmailWording(const wchar_t* szItemsFailureSuffix)
{
    return {L"Unable to get name space!\n\nPlease ensure there is a default email folder in Outlook.",
            szItemsFailureSuffix,
            L"    Failed to open the folder.",
            REPORT_FOLDER_SKIPPED,
            DESTINATION_FAILURE,
            DESTINATION_SKIP_SUFFIX};
}

// The other five kinds word much alike, but differently in the two modes.
constexpr SScanWording EachFolderWording(const wchar_t* szItemsFailureSuffix)
{
    return {L"Unable to get name space!\n\nPlease ensure there is a default folder in Outlook.",
            szItemsFailureSuffix,
            OPEN_FAILURE_SUFFIX,
            REPORT_FOLDER_SKIPPED,
            L"Failed to get the target folder.",
            L"    This folder was skipped. It has been selected as the target folder for found duplicates."};
}

constexpr SScanWording ByPriorityWording(const wchar_t* szItemsFailureSuffix, const wchar_t* szNameSpaceFailure)
{
    return {szNameSpaceFailure, szItemsFailureSuffix, OPEN_FAILURE_SUFFIX,
            REPORT_ERROR,       DESTINATION_FAILURE,  DESTINATION_SKIP_SUFFIX};
}

const SKindProfile KIND_PROFILES[ITEM_KIND_COUNT] = {
    {
        .itemType = MAIL_ITEM,
        .szTimeProperty = L"ReceivedTime",
        .eCopyThatStays = ECopyThatStays::Earliest,
        .fields = EMAIL_FIELDS,
        .keyFields = {FIELD_EMAIL_SUBJECT, FIELD_EMAIL_SENDERS_EMAIL_ADDRESS, FIELD_EMAIL_CONTENT_TEXT},
        .hideableFields = {FIELD_EMAIL_CONTENT_TEXT, FIELD_EMAIL_ATTACHED_FILES},
        .pfnCompare = CompareEmailItems,
        .szScannedFormat = L"Total emails scanned:    %d",
        .szDuplicatesFormat = L"Duplicate emails:    %d",
        .eachFolder = EmailWording(L"    Failed to get email messages."),
        .byPriority = EmailWording(L"    Failed to get e-mail messages."),
    },
    {
        .itemType = CONTACT_ITEM,
        .szTimeProperty = L"CreationTime",
        .eCopyThatStays = ECopyThatStays::Latest,
        .fields = CONTACT_FIELDS,
        .keyFields = {FIELD_CONTACT_EMAIL, FIELD_CONTACT_FULL_NAME},
        .pfnCompare = CompareContactItems,
        .szScannedFormat = L"Total contacts scanned:    %d",
        .szDuplicatesFormat = L"Duplicate contacts:    %d",
        .eachFolder = EachFolderWording(L"    Failed to get contacts."),
        .byPriority = ByPriorityWording(
            L"    Failed to get contact items.",
            L"Unable to get name space!\n\nPlease ensure there is a default contact folder in Outlook."),
    },
    {
        .itemType = TASK_ITEM,
        .szTimeProperty = L"CreationTime",
        .eCopyThatStays = ECopyThatStays::Latest,
        .fields = TASK_FIELDS,
        .keyFields = {FIELD_TASK_SUBJECT, FIELD_TASK_NOTES},
        .pfnCompare = CompareTaskItems,
        .szScannedFormat = L"Total tasks scanned:    %d",
        .szDuplicatesFormat = L"Duplicate tasks:    %d",
        .eachFolder = EachFolderWording(L"    Failed to get tasks."),
        .byPriority =
            ByPriorityWording(L"    Failed to get task items.",
                              L"Unable to get name space!\n\nPlease ensure there is a default task folder in Outlook."),
    },
    {
        .itemType = NOTE_ITEM,
        .szTimeProperty = L"CreationTime",
        .eCopyThatStays = ECopyThatStays::Latest,
        .fields = NOTE_FIELDS,
        .keyFields = {FIELD_NOTE_SUBJECT, FIELD_NOTE_CONTENT},
        .pfnCompare = CompareNoteItems,
        .szScannedFormat = L"Total notes scanned:    %d",
        .szDuplicatesFormat = L"Duplicate notes:    %d",
        .eachFolder = EachFolderWording(L"    Failed to get notes."),
        .byPriority =
            ByPriorityWording(L"    Failed to get note items.",
                              L"Unable to get name space!\n\nPlease ensure there is a default note folder in Outlook."),
    },
    {
        .itemType = JOURNAL_ITEM,
        .szTimeProperty = L"CreationTime",
        .eCopyThatStays = ECopyThatStays::Latest,
        .fields = JOURNAL_FIELDS,
        .keyFields = {FIELD_JOURNAL_SUBJECT, FIELD_JOURNAL_NOTES},
        .pfnCompare = CompareJournalItems,
        .szScannedFormat = L"Total journals scanned:    %d",
        .szDuplicatesFormat = L"Duplicate journals:    %d",
        .eachFolder = EachFolderWording(L"    Failed to get journals."),
        .byPriority = ByPriorityWording(
            L"    Failed to get journal items.",
            L"Unable to get name space!\n\nPlease ensure there is a default journal folder in Outlook."),
    },
    {
        .itemType = APPOINTMENT_ITEM,
        .szTimeProperty = L"CreationTime",
        .eCopyThatStays = ECopyThatStays::Latest,
        .fields = CALENDAR_FIELDS,
        .keyFields = {FIELD_CALENDAR_SUBJECT, FIELD_CALENDAR_LOCATION},
        .pfnCompare = CompareCalendarItems,
        .szScannedFormat = L"Total calendar items scanned:    %d",
        .szDuplicatesFormat = L"Duplicate calendar items:    %d",
        .eachFolder = EachFolderWording(L"    Failed to get calendar items."),
        .byPriority = ByPriorityWording(
            L"    Failed to get calendar items.",
            L"Unable to get name space!\n\nPlease ensure there is a default calendar folder in Outlook."),
    },
};

} // namespace

const SKindProfile& GetKindProfile(int nItemKind)
{
    return KIND_PROFILES[nItemKind];
}
