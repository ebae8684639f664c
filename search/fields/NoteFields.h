// The comparable properties of notes.
#pragma once

#include "search/CompareField.h"

enum
{
    FIELD_NOTE_SUBJECT,
    FIELD_NOTE_CONTENT,
    FIELD_NOTE_CATEGORIES,
    FIELD_NOTE_COLOR,
    FIELD_NOTE_CREATED,
    FIELD_NOTE_SIZE,
};

// clang-format off
inline constexpr SCompareFieldRow NOTE_FIELDS[] = {
    {FIELD_NOTE_SUBJECT,    L"Subject",    Ticked,  CachedText(L"Subject", &SDupItem::bstrKey1)},
    {FIELD_NOTE_CONTENT,    L"Content",    Ticked,  Content(L"Body")},
    {FIELD_NOTE_CATEGORIES, L"Categories", Ticked,  Text(L"Categories")},
    {FIELD_NOTE_COLOR,      L"Color",      Cleared, Enumeration(L"Color")},
    {FIELD_NOTE_CREATED,    L"Created",    Cleared, Date(L"CreationTime")},
    {FIELD_NOTE_SIZE,       L"Size",       Cleared, Number(L"Size")},
};
// clang-format on
static_assert(IsInFlagOrder(NOTE_FIELDS));
