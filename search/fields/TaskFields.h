// The comparable properties of tasks.
#pragma once

#include "search/CompareField.h"

enum
{
    FIELD_TASK_SUBJECT,
    FIELD_TASK_NOTES,
    FIELD_TASK_DUE_DATE,
    FIELD_TASK_START_DATE,
    FIELD_TASK_OWNER,
    FIELD_TASK_TOTAL_WORK,
    FIELD_TASK_ACTUAL_WORK,
    FIELD_TASK_ATTACHMENTS,
    FIELD_TASK_CATEGORIES,
    FIELD_TASK_CONTACTS,
    FIELD_TASK_RECIPIENTS_ALLOWED,
    FIELD_TASK_RECURRING,
    FIELD_TASK_REQUESTED_BY,
    FIELD_TASK_ROLE,
    FIELD_TASK_SENSITIVITY,
    FIELD_TASK_TEAM_TASK,
    FIELD_TASK_ASSIGNED,
    FIELD_TASK_MILEAGE,
    FIELD_TASK_BILLING_INFORMATION,
    FIELD_TASK_COMPANY,
    FIELD_TASK_CONVERSATION,
    FIELD_TASK_REMINDER,
    FIELD_TASK_REQUEST_STATUS,
    FIELD_TASK_CREATED,
    FIELD_TASK_PRIORITY,
    FIELD_TASK_STATUS,
    FIELD_TASK_COMPLETE,
    FIELD_TASK_PERCENT_COMPLETE,
    FIELD_TASK_DATE_COMPLETED,
};

// clang-format off
inline constexpr SCompareFieldRow TASK_FIELDS[] = {
    {FIELD_TASK_SUBJECT,             L"Subject",             Ticked,  CachedText(L"Subject", &SDupItem::bstrKey1)},
    {FIELD_TASK_NOTES,               L"Notes",               Ticked,  Content(L"Body")},
    {FIELD_TASK_DUE_DATE,            L"Due Date",            Ticked,  Date(L"DueDate")},
    {FIELD_TASK_START_DATE,          L"Start Date",          Ticked,  Date(L"StartDate")},
    {FIELD_TASK_OWNER,               L"Owner",               Ticked,  Text(L"Owner")},
    {FIELD_TASK_TOTAL_WORK,          L"Total Work",          Ticked,  Number(L"TotalWork")},
    {FIELD_TASK_ACTUAL_WORK,         L"Actual Work",         Ticked,  Number(L"ActualWork")},
    {FIELD_TASK_ATTACHMENTS,         L"Attachments",         Ticked,  ATTACHMENTS},
    {FIELD_TASK_CATEGORIES,          L"Categories",          Ticked,  Text(L"Categories")},
    {FIELD_TASK_CONTACTS,            L"Contacts",            Ticked,  Text(L"Contacts")},
    {FIELD_TASK_RECIPIENTS_ALLOWED,  L"Recipients Allowed",  Ticked,  RECIPIENTS},
    {FIELD_TASK_RECURRING,           L"Recurring",           Ticked,  YesNo(L"IsRecurring")},
    {FIELD_TASK_REQUESTED_BY,        L"Requested By",        Ticked,  Text(L"Delegator")},
    {FIELD_TASK_ROLE,                L"Role",                Ticked,  Text(L"Role")},
    {FIELD_TASK_SENSITIVITY,         L"Sensitivity",         Ticked,  Enumeration(L"Sensitivity")},
    {FIELD_TASK_TEAM_TASK,           L"Team Task",           Ticked,  YesNo(L"TeamTask")},
    {FIELD_TASK_ASSIGNED,            L"Assigned",            Ticked,  Enumeration(L"DelegationState")},
    {FIELD_TASK_MILEAGE,             L"Mileage",             Ticked,  Text(L"Mileage")},
    {FIELD_TASK_BILLING_INFORMATION, L"Billing Information", Ticked,  Text(L"BillingInformation")},
    {FIELD_TASK_COMPANY,             L"Company",             Ticked,  Text(L"Companies")},
    {FIELD_TASK_CONVERSATION,        L"Conversation",        Ticked,  Text(L"ConversationTopic")},
    {FIELD_TASK_REMINDER,            L"Reminder",            Ticked,  YesNo(L"ReminderSet") + Date(L"ReminderTime")},
    {FIELD_TASK_REQUEST_STATUS,      L"Request Status",      Ticked,  Enumeration(L"ResponseState")},
    {FIELD_TASK_CREATED,             L"Created",             Cleared, Date(L"CreationTime")},
    {FIELD_TASK_PRIORITY,            L"Priority",            Cleared, Enumeration(L"Importance")},
    {FIELD_TASK_STATUS,              L"Status",              Cleared, Enumeration(L"Status")},
    {FIELD_TASK_COMPLETE,            L"Complete",            Cleared, YesNo(L"Complete")},
    {FIELD_TASK_PERCENT_COMPLETE,    L"% Complete",          Cleared, Number(L"PercentComplete")},
    {FIELD_TASK_DATE_COMPLETED,      L"Date Completed",      Cleared, Date(L"DateCompleted")},
};
// clang-format on
static_assert(IsInFlagOrder(TASK_FIELDS));
