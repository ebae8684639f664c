/*
 * Converts a mailbox from scenario JSON and back. Reading adds folders in file order, each with
 * its items, then the departures; a parent must therefore be listed before its children. Each
 * level wraps its work in Within, so an error carries the path to the faulty value. Writing visits
 * the folders in the order they were added, which lets the result be read again, and leaves
 * departures out.
 */
#include "tests/host/MailboxJson.h"

#include "tests/host/Interfaces.h"

namespace host
{
namespace
{

FailList AsFailList(const Json& json)
{
    FailList fail;
    for (const Json& member : AsArray(json))
        fail.insert(AsText(member));
    // Checked here and not later, so that the message names the field that holds the list.
    Validate(fail);
    return fail;
}

// Builds a single mailbox. Read works on a temporary because it moves the mailbox out and leaves
// nothing to read into.
class CMailboxReader
{
public:
    CMailbox Read(const Json& scenario) &&
    {
        for (const Json& folder : Field(scenario, "folders", AsArray))
        {
            const std::wstring strPath = Within(L"a folder", [&] { return Field(folder, "path", AsText); });
            Within(L"folder " + Quoted(strPath), [&] { ReadFolder(strPath, folder); });
        }
        // Last, since AddDeparture looks up the item by its label and throws when it is not there
        // yet.
        for (const Json& departure : Field(scenario, "departures", AsArray, Json::array()))
            Within(L"a departure", [&] {
                m_mailbox.AddDeparture({Field(departure, "afterItemCalls", AsNumber), Field(departure, "id", AsText)});
            });
        // A member is not moved implicitly on return, and a CMailbox cannot be copied.
        return std::move(m_mailbox);
    }

private:
    void ReadFolder(const std::wstring& strPath, const Json& json)
    {
        // AddFolder itself does not refuse a path that is already in use.
        if (m_mailbox.FindFolder(strPath))
            throw CError(L"it is listed twice");
        SFolder& folder =
            m_mailbox.AddFolder(strPath, Field(json, "type", AsNumber, 0), Field(json, "default", AsNumber, 0));
        folder.fail = Field(json, "fail", AsFailList, FailList());

        for (const Json& item : Field(json, "items", AsArray, Json::array()))
        {
            const std::wstring strLabel = Within(L"an item", [&] { return Field(item, "id", AsText); });
            Within(L"item " + Quoted(strLabel), [&] { m_mailbox.AddItem(strPath, ReadItem(strLabel, item)); });
        }
    }

    SItem ReadItem(const std::wstring& strLabel, const Json& json) const
    {
        SItem item{strLabel};
        // The class comes before the properties because its interface decides how their values are
        // read.
        item.strClass = Field(json, "class", AsText, item.strClass);
        item.props = ReadProperties(Interface(item.strClass), Field(json, "props", AsObject, Json::object()));
        item.fail = Field(json, "fail", AsFailList, FailList());
        return item;
    }

    // A part is its properties, with its list of failing members among them.
    SPart ReadPart(std::wstring_view strProperty, Json json) const
    {
        FailList fail = Field(json, "fail", AsFailList, FailList());
        // Left in, "fail" would be taken for a property and refused. The parameter is a copy, so
        // the scenario stays whole.
        json.erase("fail");
        return {ReadProperties(Interface(PartInterface(strProperty)), json), std::move(fail)};
    }

    Properties ReadProperties(const SInterface& owner, const Json& json) const
    {
        Properties props;
        for (const auto& entry : json.items())
        {
            const std::wstring strName = FromUtf8(entry.key());
            props[strName] = Within(strName, [&] { return ReadValue(owner, strName, entry.value()); });
        }
        return props;
    }

    // JSON does not tell a count from a date, so the member's VARTYPE picks the alternative of
    // Value.
    Value ReadValue(const SInterface& owner, const std::wstring& strName, const Json& json) const
    {
        if (json.is_null())
            return {};
        // A pattern is written as a single object, not an array, but is held as a list of one.
        if (strName == L"RecurrencePattern")
            return Parts{ReadPart(strName, json)};
        if (!PartInterface(strName).empty())
        {
            Parts parts;
            for (const Json& part : AsArray(json))
                parts.push_back(ReadPart(strName, part));
            return parts;
        }

        const SMember* pMember = owner.Find(strName);
        switch (pMember ? pMember->vt : VARTYPE{VT_EMPTY})
        {
        case VT_BSTR:
            return AsText(json);
        case VT_I4:
            return AsNumber(json);
        case VT_BOOL:
            return json.get<bool>();
        case VT_DATE:
            // With m_dtNow at 46000.5, {"daysAgo": 2} gives 45998.5.
            return json.is_object() ? m_dtNow - json.at("daysAgo").get<double>() : json.get<double>();
        default:
            return {}; // the mailbox refuses the name
        }
    }

    CMailbox m_mailbox;
    const double m_dtNow = Now(); // read once, so that equal ages give equal times
};

void WriteFailList(const FailList& fail, Json& owner)
{
    // An empty list writes no "fail" at all; otherwise the first push_back turns the null field
    // into an array. The names come out in the set's order.
    for (const std::wstring& strMember : fail)
        owner["fail"].push_back(ToUtf8(strMember));
}

// Needed ahead of SValueWriter: parts hold properties, and properties may hold parts.
Json WriteProperties(const Properties& props);

struct SValueWriter
{
    Json operator()(std::monostate) const { return nullptr; }
    Json operator()(const std::wstring& str) const { return ToUtf8(str); }
    // Takes int, bool and double, each keeping its type in the JSON.
    Json operator()(auto number) const { return number; }
    Json operator()(const Parts& parts) const
    {
        Json json = Json::array();
        for (const SPart& part : parts)
            WriteFailList(part.fail, json.emplace_back(WriteProperties(part.props)));
        return json;
    }
};

Json WriteProperties(const Properties& props)
{
    Json json = Json::object();
    for (const auto& [strName, value] : props)
    {
        // Undoes the list of one that ReadValue made; an absent pattern is null, not an array, and
        // stays null.
        Json written = std::visit(SValueWriter(), value);
        json[ToUtf8(strName)] = std::move(strName == L"RecurrencePattern" && written.is_array() ? written[0] : written);
    }
    return json;
}

Json WriteItem(const SItem& item)
{
    Json json = {{"id", ToUtf8(item.strLabel)}, {"class", ToUtf8(item.strClass)}};
    json["props"] = WriteProperties(item.props);
    WriteFailList(item.fail, json);
    return json;
}

} // namespace

// Has to stand in the item's own namespace, where GoogleTest finds it by argument-dependent
// lookup.
void PrintTo(const SItem& item, std::ostream* pStream)
{
    *pStream << WriteItem(item);
}

CMailbox ReadMailbox(const Json& scenario)
{
    return CMailboxReader().Read(scenario);
}

Json WriteFolders(const CMailbox& mailbox)
{
    Json folders = Json::array();
    for (const SFolder& folder : mailbox.Folders())
    {
        // "type" and "items" are written even at their defaults, "default" and "fail" just when
        // set.
        Json json = {{"path", ToUtf8(folder.strPath)}, {"type", folder.nType}, {"items", Json::array()}};
        if (folder.nDefault != NOT_DEFAULT)
            json["default"] = folder.nDefault;
        WriteFailList(folder.fail, json);
        for (const StoredItemPtr& spItem : folder.arrItems)
            json["items"].push_back(WriteItem(*spItem));
        folders.push_back(std::move(json));
    }
    return folders;
}

} // namespace host
