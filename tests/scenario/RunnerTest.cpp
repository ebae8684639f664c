// The scenario runner as a program: its files, its messages and its exit codes.
#include "tests/host/Scenario.h"

#include <gmock/gmock.h>

#include <fstream>

namespace host
{
namespace
{

using testing::HasSubstr;

// No folder here is called Deleted Items, and Mailbox/Notes has a type other than that of the
// inbox, which makes it unfit as a source or target for e-mails.
constexpr char FOLDERS[] = R"("folders": [
    {"path": "Mailbox", "type": 0},
    {"path": "Mailbox/Notes", "type": 5},
    {"path": "Mailbox/Inbox", "type": 0, "items": [{"id": "a"}, {"id": "b"}]}])";

struct SExit
{
    int nCode;
    std::string strOutput;
};

class ScenarioProgram : public testing::Test
{
protected:
    // Removes the result of an earlier run, so that a file found afterwards was written by this
    // one.
    ScenarioProgram() { std::filesystem::remove(m_pathResult); }

    SExit Run(const std::string& strTask) const
    {
        // The stream is a temporary and closes at the end of the statement, so the file is
        // complete before the program starts.
        std::ofstream(std::filesystem::path(L"scénario.json")) << '{' << FOLDERS << R"(, "task": )" << strTask << '}';
        // The command runs through cmd /c, which may strip the outer quotes of a line that begins
        // with one; with call in front the quoted path stays whole.
        const std::wstring strCommand = L"call " + Quoted(std::filesystem::absolute(HOST_PROGRAM).native()) +
                                        L" scenario scénario.json résultat.json 2>&1";
        FILE* pOutput = _wpopen(strCommand.c_str(), L"r");
        // Keeps at most 4096 bytes of the output.
        std::string strOutput(4096, '\0');
        strOutput.resize(std::fread(strOutput.data(), 1, strOutput.size(), pOutput));
        // _pclose waits for the program to end and returns its exit code.
        return {_pclose(pOutput), strOutput};
    }

    const std::filesystem::path m_pathResult = L"résultat.json";
};

TEST_F(ScenarioProgram, SucceedsWhateverTheReportSays)
{
    // This mailbox has no Deleted Items to delete into.
    const SExit exit = Run(R"({"kind": 0, "mode": 1, "folders": ["Mailbox/Inbox"], "action": 6})");

    ASSERT_EQ(exit.nCode, 0) << exit.strOutput;
    const Json result = ReadJsonFile(m_pathResult);
    EXPECT_EQ(result["report"].back(), (Json{{"status", 1}, {"text", "Task failure."}}));
    EXPECT_GT(result["calls"]["Invoke"], 0);
    EXPECT_TRUE(result["calls"]["GetIDsOfNames"].is_number());
}

TEST_F(ScenarioProgram, SaysWhyATaskCannotBeRun)
{
    // The tasks fail at different points: at the JSON, at the number of days, which DAY_WINDOWS
    // does not have, in the folder tree, at the choice of a target and at a message box.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"kind": 0,})", "not valid JSON"},
        {R"({"kind": 0, "mode": 1, "folders": ["Mailbox/Inbox"], "days": 3})", "task: days: "},
        {R"({"kind": 0, "mode": 1, "folders": ["Mailbox/Notes"]})", R"("Mailbox/Notes" cannot be ticked)"},
        {R"({"kind": 0, "mode": 2, "folders": ["Mailbox/Inbox"], "action": 3, "target": "Mailbox/Notes"})",
         R"("Mailbox/Notes" cannot be the target)"},
        {R"({"kind": 0, "mode": 1, "folders": ["Mailbox/Inbox"], "fields": []})",
         R"(unexpected message box: "Please select at least one property)"},
    };
    for (const auto& [szTask, szMessage] : cases)
    {
        const SExit exit = Run(szTask);
        EXPECT_EQ(exit.nCode, EXIT_FAILURE) << szTask;
        EXPECT_THAT(exit.strOutput, HasSubstr(szMessage));
        EXPECT_FALSE(std::filesystem::exists(m_pathResult));
    }
}

} // namespace
} // namespace host
