/*
 * Holds the fixed wording and help page paths that differ between the wizards for the six kinds of
 * Outlook item, and hands out one kind's set by index. Pages ask for the row by item kind and fill
 * in the step number themselves, so the table keeps no state and needs no setup.
 */
#include "wizard/WizardKind.h"

#include "search/TaskInfo.h"

namespace
{

// Rows are found by position, not by their first field, so their order must match the item kind
// numbers. A missing row would still compile, leaving a zeroed last entry with null strings. Each
// %d takes an int: step 2 turns the task help path into wizard-task/step2.html.
constexpr SWizardKind WIZARD_KINDS[ITEM_KIND_COUNT] = {
    {
        KIND_EMAIL,
        L"Remove Duplicate Emails - Step %d of 4",
        L"wizard-email/step%d.html",
        L"Choosing mail folders to be scanned",
        L"Choose mail folders to be searched for duplicate email messages",
        L"Unable to get name space!\n\nPlease ensure there is a default email folder in Outlook.",
    },
    {
        KIND_CONTACT,
        L"Remove Duplicate Contacts - Step %d of 4",
        L"wizard-contact/step%d.html",
        L"Choosing folders to be scanned",
        L"Choose folders to be searched for duplicate contacts",
        L"Unable to get name space!\n\nPlease ensure there is a default contact folder in Outlook.",
    },
    {
        KIND_TASK,
        L"Remove Duplicate Tasks - Step %d of 4",
        L"wizard-task/step%d.html",
        L"Choosing folders to be scanned",
        L"Choose folders to be searched for duplicate tasks",
        L"Unable to get name space!\n\nPlease ensure there is a default task folder in Outlook.",
    },
    {
        KIND_NOTE,
        L"Remove Duplicate Notes - Step %d of 4",
        L"wizard-note/step%d.html",
        L"Choosing folders to be scanned",
        L"Choose folders to be searched for duplicate notes",
        L"Unable to get name space!\n\nPlease ensure there is a default note folder in Outlook.",
    },
    {
        KIND_JOURNAL,
        L"Remove Duplicate Journals - Step %d of 4",
        L"wizard-journal/step%d.html",
        L"Choosing folders to be scanned",
        L"Choose folders to be searched for duplicate journals",
        L"Unable to get name space!\n\nPlease ensure there is a default journal folder in Outlook.",
    },
    {
        KIND_CALENDAR,
        L"Remove Duplicate Calendar Items - Step %d of 4",
        L"wizard-calendar/step%d.html",
        L"Choosing folders to be scanned",
        L"Choose folders to be searched for duplicate calendar items",
        L"Unable to get name space!\n\nPlease ensure there is a default calendar folder in Outlook.",
    },
};

} // namespace

// nItemKind must lie from 0 to ITEM_KIND_COUNT - 1, as it is used unchecked; 2 gives the task row.
// The reference is to static data, so callers may keep it.
const SWizardKind& GetWizardKind(int nItemKind)
{
    return WIZARD_KINDS[nItemKind];
}
