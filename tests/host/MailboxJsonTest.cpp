/*
 * Tests reading a mailbox from JSON: one test compares what is written back with the source, the
 * other checks the message for each kind of malformed folder.
 */
#include "tests/host/MailboxJson.h"

#include <gmock/gmock.h>

namespace host
{
namespace
{

using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(HostMailboxFile, WritesBackWhatItRead)
{
    // Spelled as WriteFolders spells it, with "type", "items" and "class" given and the failing
    // members sorted, since the comparison is exact. Null and empty text both occur because they
    // must stay distinct.
    const Json scenario = Json::parse(R"({"folders": [
        {"path": "Postfach", "type": 0, "items": []},
        {"path": "Postfach/Gelöscht 📦", "type": 0, "default": 3, "fail": ["Count"], "items": [
            {"id": "a", "class": "_MailItem", "fail": ["Body", "Move"], "props": {
                "Subject": "x\u0000y", "Body": "", "SenderName": null, "ReceivedTime": 46000.5, "FlagStatus": 2,
                "Attachments": [], "Recipients": [{"Address": "to@example.com", "fail": ["Name"]}]}},
            {"id": "b", "class": "_AppointmentItem", "props": {
                "IsRecurring": true, "RecurrencePattern": {"Interval": 2}}}]}]})");

    const CMailbox mailbox = ReadMailbox(scenario);

    EXPECT_EQ(WriteFolders(mailbox), scenario["folders"]);
    // The length is given because the text holds a null character, at which a plain literal would
    // end.
    EXPECT_EQ(mailbox.Property(L"a", L"Subject"), Value(std::wstring(L"x\0y", 3)));
    EXPECT_EQ(mailbox.Folder(L"Postfach/Gelöscht 📦").nDefault, DEFAULT_DELETED_ITEMS);
}

TEST(HostMailboxFile, SaysWhereAFileIsMalformed)
{
    // Each case is the inside of the "folders" array, so one may hold two folders, and a part of
    // the message it must cause.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"path": "M/Inbox"})", R"(folder "M/Inbox": there is no folder "M")"},
        {R"({"path": "M"}, {"path": "M"})", "listed twice"},
        {R"({"path": "M", "type": "mail"})", "type: a whole number was expected"},
        {R"({"path": "M", "fail": ["Cuont"]})", R"(no member "Cuont")"},
        {R"({"path": "M", "items": [{}]})", R"("id" is missing)"},
        {R"({"path": "M", "items": [{"id": "a", "class": "MAPIFolder"}]})", "not a class of items"},
        {R"({"path": "M", "items": [{"id": "a", "props": {"Color": 1}}]})",
         R"(item "a": _MailItem stores no property "Color")"},
        {R"({"path": "M", "items": [{"id": "a", "props": {"Attachments": [{"FileName": 1}]}}]})",
         "Attachments: FileName: a text was expected"},
    };
    for (const auto& [szFolders, szMessage] : cases)
    {
        const Json scenario = Json::parse(std::string(R"({"folders": [)") + szFolders + "]}");
        // A substring is enough, as the places stand in front: the third case gives folder "M":
        // type: a whole number was expected, not "mail".
        EXPECT_THAT([&] { ReadMailbox(scenario); }, ThrowsMessage<CError>(HasSubstr(szMessage)));
    }
}

} // namespace
} // namespace host
