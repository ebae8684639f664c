// The comparable properties of journal items.
#pragma once

#include "search/CompareField.h"

enum
{
    FIELD_JOURNAL_SUBJECT,
    FIELD_JOURNAL_NOTES,
    FIELD_JOURNAL_ENTRY_TYPE,
    FIELD_JOURNAL_START,
    FIELD_JOURNAL_DURATION,
    FIELD_JOURNAL_END,
    FIELD_JOURNAL_CONTACT,
    FIELD_JOURNAL_CATEGORIES,
    FIELD_JOURNAL_ATTACHMENTS,
    FIELD_JOURNAL_COMPANY,
    FIELD_JOURNAL_CREATED,
    FIELD_JOURNAL_MODIFIED,
    FIELD_JOURNAL_SIZE,
};

// clang-format off
inline constexpr SCompareFieldRow JOURNAL_FIELDS[] = {
    {FIELD_JOURNAL_SUBJECT,     L"Subject",     Ticked,  CachedText(L"Subject", &SDupItem::bstrKey1)},
    {FIELD_JOURNAL_NOTES,       L"Notes",       Ticked,  Content(L"Body")},
    {FIELD_JOURNAL_ENTRY_TYPE,  L"Entry Type",  Ticked,  Text(L"Type")},
    {FIELD_JOURNAL_START,       L"Start",       Ticked,  Date(L"Start")},
    {FIELD_JOURNAL_DURATION,    L"Duration",    Ticked,  Number(L"Duration")},
    {FIELD_JOURNAL_END,         L"End",         Ticked,  Date(L"End")},
    {FIELD_JOURNAL_CONTACT,     L"Contact",     Ticked,  Text(L"ContactNames")},
    {FIELD_JOURNAL_CATEGORIES,  L"Categories",  Ticked,  Text(L"Categories")},
    {FIELD_JOURNAL_ATTACHMENTS, L"Attachments", Ticked,  ATTACHMENTS},
    {FIELD_JOURNAL_COMPANY,     L"Company",     Ticked,  Text(L"Companies")},
    {FIELD_JOURNAL_CREATED,     L"Created",     Cleared, Date(L"CreationTime")},
    {FIELD_JOURNAL_MODIFIED,    L"Modified",    Cleared, Date(L"LastModificationTime")},
    {FIELD_JOURNAL_SIZE,        L"Size",        Cleared, Number(L"Size")},
};
// clang-format on
static_assert(IsInFlagOrder(JOURNAL_FIELDS));
