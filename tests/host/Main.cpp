// quorlix_host.exe: plays Outlook for the add-in that is registered.
#include "tests/host/Scenario.h"

#include <fcntl.h>
#include <io.h>

#include <iostream>

namespace host
{
namespace
{

// Differs from EXIT_FAILURE, which is 1, so a caller can tell a wrong command line from a run that
// failed.
constexpr int EXIT_USAGE = 2;

constexpr char USAGE[] = "usage: quorlix_host open IN.json               show the scenario's mailbox\n"
                         "       quorlix_host report IN.json             run its task and print the report\n"
                         "       quorlix_host scenario IN.json OUT.json  run its task and write the result\n";

void PrintReport(const Json& result)
{
    for (const Json& line : result["report"])
        std::cout << line["text"].get<std::string>() << '\n';
    for (const Json& counter : result["counters"])
        std::cout << counter.get<std::string>() << '\n';
}

int Run(const std::vector<std::wstring>& arrArguments)
{
    // The count is tested first, so the command is read only when there is at least one argument.
    // "scenario" with two files therefore needs three arguments, and a missing or surplus one ends
    // in the usage text.
    const auto Is = [&](std::wstring_view strCommand, size_t nFiles) {
        return arrArguments.size() == nFiles + 1 && arrArguments[0] == strCommand;
    };

    if (Is(L"open", 1))
    {
        // The shutdown figures that RunWithAddin returns are dropped here, since this command only
        // shows the mailbox.
        COutlook outlook(ReadMailbox(ReadJsonFile(arrArguments[1])));
        RunWithAddin(outlook);
    }
    else if (Is(L"report", 1))
        PrintReport(RunScenario(ReadJsonFile(arrArguments[1])));
    else if (Is(L"scenario", 2))
    {
        // Before the add-in connects, which changes the current directory.
        const std::filesystem::path pathResult = std::filesystem::absolute(arrArguments[2]);
        WriteJsonFile(pathResult, RunScenario(ReadJsonFile(arrArguments[1])));
    }
    else
    {
        std::cerr << USAGE;
        return EXIT_USAGE;
    }
    return EXIT_SUCCESS;
}

} // namespace
} // namespace host

int wmain(int argc, wchar_t* argv[])
try
{
    // The output is read on Linux, so it has no carriage returns.
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stderr), _O_BINARY);
    // The range starts behind argv[0], so the command is element 0 and its files follow from
    // element 1.
    return host::Run({argv + 1, argv + argc});
}
catch (const std::exception& error)
{
    // An exception from reading, running or writing ends up here as one line on stderr.
    std::cerr << error.what() << '\n';
    return EXIT_FAILURE;
}
