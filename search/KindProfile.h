// All that the search knows of an item kind. The six differ in this data only.
#pragma once

#include "search/CompareField.h"
#include "search/Comparers.h"
#include "search/Report.h"

enum class ECopyThatStays
{
    Earliest,
    Latest,
};

// The report texts that depend on the kind and the search mode. A suffix follows a folder's path.
struct SScanWording
{
    const wchar_t* szNameSpaceFailure;
    const wchar_t* szItemsFailureSuffix;
    const wchar_t* szOpenFailureSuffix;
    EReportStatus nOpenFailureStatus;
    const wchar_t* szDestinationFailure;
    const wchar_t* szDestinationSkipSuffix;
};

struct SKindProfile
{
    const CInterface& itemType;

    // The time by which the day window filters and the time rule decides.
    const wchar_t* szTimeProperty;
    ECopyThatStays eCopyThatStays;

    CFieldTable fields;
    // The rows whose texts make up the bucket key, in its order. Every cached text is among them.
    std::initializer_list<size_t> keyFields;
    // The rows that prove nothing for an e-mail whose content Outlook does not show.
    std::initializer_list<size_t> hideableFields;
    decltype(CompareEmailItems) pfnCompare;

    const wchar_t* szScannedFormat;
    const wchar_t* szDuplicatesFormat;
    SScanWording eachFolder;
    SScanWording byPriority;
};

const SKindProfile& GetKindProfile(int nItemKind);
