// The comparable properties of calendar items.
#pragma once

#include "search/CompareField.h"

enum
{
    FIELD_CALENDAR_SUBJECT,
    FIELD_CALENDAR_LOCATION,
    FIELD_CALENDAR_COMMENT,
    FIELD_CALENDAR_START,
    FIELD_CALENDAR_END,
    FIELD_CALENDAR_ALL_DAY_EVENT,
    FIELD_CALENDAR_ATTACHMENT,
    FIELD_CALENDAR_BILLING_INFORMATION,
    FIELD_CALENDAR_CATEGORIES,
    FIELD_CALENDAR_CONTACTS,
    FIELD_CALENDAR_CONVERSATION,
    FIELD_CALENDAR_SCHEDULING,
    FIELD_CALENDAR_DIRECTORY_SERVER,
    FIELD_CALENDAR_DUE_BY,
    FIELD_CALENDAR_DURATION,
    FIELD_CALENDAR_MILEAGE,
    FIELD_CALENDAR_ORGANIZER,
    FIELD_CALENDAR_RECURRENCE,
    FIELD_CALENDAR_RECURRENCE_PATTERN,
    FIELD_CALENDAR_RECURRENCE_RANGE_END,
    FIELD_CALENDAR_RECURRENCE_RANGE_START,
    FIELD_CALENDAR_RECURRING,
    FIELD_CALENDAR_CREATED,
    FIELD_CALENDAR_REMIND_BEFOREHAND,
    FIELD_CALENDAR_REMINDER,
    FIELD_CALENDAR_RESPONSE_REQUESTED,
    FIELD_CALENDAR_SENSITIVITY,
    FIELD_CALENDAR_SHOW_TIME_AS,
    FIELD_CALENDAR_IMPORTANCE,
    FIELD_CALENDAR_LABEL,
    FIELD_CALENDAR_SIZE,
};

constexpr SComparison RECURRENCE_RULE =
    OfPattern(Enumeration(L"RecurrenceType") + Number(L"Interval") + Number(L"DayOfWeekMask") + Number(L"DayOfMonth") +
              Number(L"MonthOfYear") + Number(L"Instance"));

// clang-format off
inline constexpr SCompareFieldRow CALENDAR_FIELDS[] = {
    {FIELD_CALENDAR_SUBJECT,                L"Subject",                Ticked,  CachedText(L"Subject", &SDupItem::bstrKey1)},
    {FIELD_CALENDAR_LOCATION,               L"Location",               Ticked,  CachedText(L"Location", &SDupItem::bstrKey2)},
    {FIELD_CALENDAR_COMMENT,                L"Comment",                Ticked,  Content(L"Body")},
    {FIELD_CALENDAR_START,                  L"Start",                  Ticked,  Date(L"Start")},
    {FIELD_CALENDAR_END,                    L"End",                    Ticked,  Date(L"End")},
    {FIELD_CALENDAR_ALL_DAY_EVENT,          L"All Day Event",          Ticked,  YesNo(L"AllDayEvent")},
    {FIELD_CALENDAR_ATTACHMENT,             L"Attachment",             Ticked,  ATTACHMENTS},
    {FIELD_CALENDAR_BILLING_INFORMATION,    L"Billing Information",    Ticked,  Text(L"BillingInformation")},
    {FIELD_CALENDAR_CATEGORIES,             L"Categories",             Ticked,  Text(L"Categories")},
    {FIELD_CALENDAR_CONTACTS,               L"Contacts",               Ticked,  NOT_COMPARED},
    {FIELD_CALENDAR_CONVERSATION,           L"Conversation",           Ticked,  Text(L"ConversationTopic")},
    {FIELD_CALENDAR_SCHEDULING,             L"Scheduling",             Ticked,  NOT_COMPARED},
    {FIELD_CALENDAR_DIRECTORY_SERVER,       L"Directory Server",       Ticked,  NOT_COMPARED},
    {FIELD_CALENDAR_DUE_BY,                 L"Due By",                 Ticked,  NOT_COMPARED},
    {FIELD_CALENDAR_DURATION,               L"Duration",               Ticked,  Number(L"Duration")},
    {FIELD_CALENDAR_MILEAGE,                L"Mileage",                Ticked,  Text(L"Mileage")},
    {FIELD_CALENDAR_ORGANIZER,              L"Organizer",              Ticked,  Text(L"Organizer")},
    {FIELD_CALENDAR_RECURRENCE,             L"Recurrence",             Ticked,  Enumeration(L"RecurrenceState")},
    {FIELD_CALENDAR_RECURRENCE_PATTERN,     L"Recurrence Pattern",     Ticked,  RECURRENCE_RULE},
    {FIELD_CALENDAR_RECURRENCE_RANGE_END,   L"Recurrence Range End",   Ticked,  OfPattern(YesNo(L"NoEndDate") + Date(L"PatternEndDate"))},
    {FIELD_CALENDAR_RECURRENCE_RANGE_START, L"Recurrence Range Start", Ticked,  OfPattern(Date(L"PatternStartDate"))},
    {FIELD_CALENDAR_RECURRING,              L"Recurring",              Ticked,  YesNo(L"IsRecurring")},
    {FIELD_CALENDAR_CREATED,                L"Created",                Cleared, Date(L"CreationTime")},
    {FIELD_CALENDAR_REMIND_BEFOREHAND,      L"Remind Beforehand",      Cleared, Number(L"ReminderMinutesBeforeStart")},
    {FIELD_CALENDAR_REMINDER,               L"Reminder",               Cleared, YesNo(L"ReminderSet")},
    {FIELD_CALENDAR_RESPONSE_REQUESTED,     L"Response Requested",     Cleared, YesNo(L"ResponseRequested")},
    {FIELD_CALENDAR_SENSITIVITY,            L"Sensitivity",            Cleared, Enumeration(L"Sensitivity")},
    {FIELD_CALENDAR_SHOW_TIME_AS,           L"Show Time As",           Cleared, Enumeration(L"BusyStatus")},
    {FIELD_CALENDAR_IMPORTANCE,             L"Importance",             Cleared, Enumeration(L"Importance")},
    {FIELD_CALENDAR_LABEL,                  L"Label",                  Cleared, NOT_COMPARED},
    {FIELD_CALENDAR_SIZE,                   L"Size",                   Cleared, Number(L"Size")},
};
// clang-format on
static_assert(IsInFlagOrder(CALENDAR_FIELDS));
