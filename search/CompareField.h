// The words in which the tables of search/fields/ are written. Each table drives both the wizard's
// compared-properties page and the kind's comparer.
#pragma once

#include "search/DuplicateIndex.h"
#include "search/TaskInfo.h"

#include <span>

// How a property is compared, and what counts when it cannot be read.
enum class EManner
{
    CachedText,  // a text that is kept in the index entry
    Text,        // exact, case included; unreadable counts as absent
    Content,     // a text, but unreadable makes the items differ
    Number,      // unreadable counts as 0
    Enumeration, // unreadable counts as -1
    YesNo,       // unreadable counts as yes
    Date,        // exact; unreadable counts as 0
    Recipients,  // address and name, one to one in any order
    Attachments, // file names, one to one in any order
};

struct SProperty
{
    EManner eManner;
    const wchar_t* szName;
    CBstr SDupItem::*pCache; // where an entry keeps a cached text
};

// The properties behind one row, all of which must be equal. Join them with +.
struct SComparison
{
    std::array<SProperty, 6> aProperties{};
    size_t nProperties = 0;
    bool bOfPattern = false; // the properties are those of the item's recurrence pattern

    constexpr std::span<const SProperty> Properties() const { return {aProperties.data(), nProperties}; }
};

constexpr SComparison operator+(SComparison left, const SComparison& right)
{
    for (const SProperty& property : right.Properties())
        left.aProperties[left.nProperties++] = property;
    return left;
}

constexpr SComparison OfPattern(SComparison comparison)
{
    comparison.bOfPattern = true;
    return comparison;
}

template <EManner eManner>
constexpr SComparison Property(const wchar_t* szName)
{
    return {{SProperty{eManner, szName, nullptr}}, 1};
}

constexpr SComparison CachedText(const wchar_t* szName, CBstr SDupItem::*pCache)
{
    return {{SProperty{EManner::CachedText, szName, pCache}}, 1};
}

constexpr auto Text = Property<EManner::Text>;
constexpr auto Content = Property<EManner::Content>;
constexpr auto Number = Property<EManner::Number>;
constexpr auto Enumeration = Property<EManner::Enumeration>;
constexpr auto YesNo = Property<EManner::YesNo>;
constexpr auto Date = Property<EManner::Date>;
constexpr SComparison RECIPIENTS = Property<EManner::Recipients>(L"Recipients");
constexpr SComparison ATTACHMENTS = Property<EManner::Attachments>(L"Attachments");

// For a row that the page offers although Outlook has no such property.
constexpr SComparison NOT_COMPARED{};

// A row's state when the page is first shown.
constexpr bool Ticked = true;
constexpr bool Cleared = false;

struct SCompareFieldRow
{
    size_t nField; // its flag in abCompareFields
    const wchar_t* szName;
    bool bChecked;
    SComparison comparison;
};

using CFieldTable = std::span<const SCompareFieldRow>;

constexpr bool IsInFlagOrder(CFieldTable fields)
{
    for (size_t i = 0; i < fields.size(); ++i)
    {
        if (fields[i].nField != i)
            return false;
    }
    return fields.size() <= MAX_COMPARE_FIELDS;
}
