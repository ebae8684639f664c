// The comparable properties of e-mail.
#pragma once

#include "search/CompareField.h"

enum
{
    FIELD_EMAIL_SUBJECT,
    FIELD_EMAIL_SENDERS_EMAIL_ADDRESS,
    FIELD_EMAIL_CONTENT_TEXT,
    FIELD_EMAIL_SENDER_NAME,
    FIELD_EMAIL_RECIPIENTS,
    FIELD_EMAIL_DATE_AND_TIME_OF_SENDING,
    FIELD_EMAIL_ATTACHED_FILES,
};

// clang-format off
inline constexpr SCompareFieldRow EMAIL_FIELDS[] = {
    {FIELD_EMAIL_SUBJECT,                  L"Subject",                  Ticked,  CachedText(L"Subject", &SDupItem::bstrKey1)},
    {FIELD_EMAIL_SENDERS_EMAIL_ADDRESS,    L"Sender's Email Address",   Ticked,  CachedText(L"SenderEmailAddress", &SDupItem::bstrKey2)},
    {FIELD_EMAIL_CONTENT_TEXT,             L"Email Content Text",       Ticked,  Content(L"Body")},
    {FIELD_EMAIL_SENDER_NAME,              L"Sender Name",              Cleared, Text(L"SenderName")},
    {FIELD_EMAIL_RECIPIENTS,               L"Recipients",               Cleared, RECIPIENTS},
    {FIELD_EMAIL_DATE_AND_TIME_OF_SENDING, L"Date and time of sending", Cleared, Date(L"SentOn")},
    {FIELD_EMAIL_ATTACHED_FILES,           L"Attached Files",           Ticked,  ATTACHMENTS},
};
// clang-format on
static_assert(IsInFlagOrder(EMAIL_FIELDS));
