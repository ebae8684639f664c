// An item of the mailbox as plain data:
//
//     SItem{L"a", L"_MailItem", {{L"Subject", L"Hello"}, {L"Attachments", Attachments({L"plan.pdf"})}}, {L"Move"}}
#pragma once

#include <iosfwd>
#include <map>
#include <set>
#include <string>
#include <variant>
#include <vector>

namespace host
{

struct SPart;
using Parts = std::vector<SPart>;

// Absent (a null BSTR), text, number, yes/no, automation date, or the parts of "Attachments", "Recipients" and
// "RecurrencePattern" (which has one). A property that is left out reads as absent, 0, false or no parts; only
// "DownloadState" is then 1, a full item.
using Value = std::variant<std::monostate, std::wstring, int, bool, double, Parts>;
using Properties = std::map<std::wstring, Value, std::less<>>;

// The members that answer with an error. Besides an object's own members the list may name the call that fetches
// it (Item, GetItemFromID, GetFolderFromID, GetDefaultFolder) and the members of its collections (Count, GetNext).
using FailList = std::set<std::wstring, std::less<>>;

// An attachment, a recipient or a recurrence pattern.
struct SPart
{
    Properties props;
    FailList fail;

    bool operator==(const SPart&) const = default;
};

struct SItem
{
    std::wstring strLabel; // stays through moves and copies
    std::wstring strClass = L"_MailItem";
    Properties props;
    FailList fail;

    bool operator==(const SItem&) const = default;
};

Parts Attachments(const std::vector<std::wstring>& arrFileNames);
SPart Recipient(std::wstring strAddress, std::wstring strName);
Parts Pattern(Properties props);

// How GoogleTest shows an item: as a scenario file holds it.
void PrintTo(const SItem& item, std::ostream* pStream);

// The value of that name, or absent.
const Value& ValueOf(const Properties& props, std::wstring_view strName);

// The local time as an automation date, whose unit is a day.
double Now();

// The interface of the parts that a property holds; empty for any other property.
std::wstring_view PartInterface(std::wstring_view strProperty);

// These throw for a name or a type that the object model does not have, so that a slip cannot void a test.
void Validate(const SItem& item);
void Validate(const FailList& fail);

} // namespace host
