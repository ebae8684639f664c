// quorlix_bench.exe: measures the add-in's speed and memory, and fails if a target is missed.
#include "tests/bench/BareLoop.h"
#include "tests/bench/Connection.h"
#include "tests/bench/IndexMemory.h"
#include "tests/bench/WindowScan.h"

#include <fcntl.h>
#include <io.h>

#include <algorithm>
#include <cstdio>

namespace bench
{
namespace
{

struct SScanTimes
{
    Milliseconds small;
    Milliseconds large;
};

// All per item.
struct SSpeeds
{
    Milliseconds bareLoop;
    SScanTimes eachFolder;
    SScanTimes byPriority;
    Milliseconds sharedKey; // each folder by itself
};

class CTable
{
public:
    CTable() { std::printf("%-50s %8s\n", "", "measured"); }

    static void Add(const char* szWhat, double dValue, const char* szUnit)
    {
        std::printf("%-50s %8.2f %s\n", szWhat, dValue, szUnit);
    }

    void Add(const char* szWhat, double dValue, const char* szUnit, double dLimit)
    {
        const bool bMet = dValue <= dLimit;
        std::printf("%-50s %8.2f %-5s  at most %-4g  %s\n", szWhat, dValue, szUnit, dLimit, bMet ? "met" : "MISSED");
        m_bAllMet &= bMet;
    }

    bool AllMet() const { return m_bAllMet; }

private:
    bool m_bAllMet = true;
};

Milliseconds Median(std::vector<Milliseconds> arrTimes)
{
    std::ranges::sort(arrTimes);
    return arrTimes[arrTimes.size() / 2];
}

SSpeeds MeasureSpeeds(CWorkload& small, CWorkload& large, CWorkload& sharedKey)
{
    const auto Scan = [](CWorkload& workload, int nSearchMode) {
        return TimeWindowScan(workload, nSearchMode) / workload.Items();
    };

    std::vector<Milliseconds> arrBareLoop, arrEachFolder, arrByPriority, arrSharedKey;
    const auto RunShortOnes = [&] {
        arrSharedKey.push_back(Scan(sharedKey, SEARCH_EACH_FOLDER));
        arrEachFolder.push_back(Scan(small, SEARCH_EACH_FOLDER));
        arrBareLoop.push_back(TimeBareLoop(small) / small.Items());
        arrByPriority.push_back(Scan(small, SEARCH_BY_PRIORITY));
    };

    // The short runs take turns and surround the long ones, so that a change in the machine's load meets all alike.
    RunShortOnes();
    const Milliseconds largeEachFolder = Scan(large, SEARCH_EACH_FOLDER);
    RunShortOnes();
    const Milliseconds largeByPriority = Scan(large, SEARCH_BY_PRIORITY);
    RunShortOnes();
    return {Median(arrBareLoop),
            {Median(arrEachFolder), largeEachFolder},
            {Median(arrByPriority), largeByPriority},
            Median(arrSharedKey)};
}

void AddMode(CTable& table, const char* szMode, const SScanTimes& scan, Milliseconds bareLoop)
{
    std::printf("%s\n", szMode);
    table.Add("  2,000 e-mails, per item", scan.small.count(), "ms");
    table.Add("    against the bare loop", scan.small / bareLoop, "times", 1.3);
    table.Add("  20,000 e-mails, per item", scan.large.count(), "ms");
    table.Add("    against 2,000", scan.large / scan.small, "times", 1.2);
}

bool Run()
{
    // Once and first, as in Outlook: a second connection would find everything warm.
    const SConnectionTimes connection = TimeConnection();

    // The first window and the first proxies of a process cost more than later ones.
    CWorkload warmUp(100);
    TimeBareLoop(warmUp);
    TimeWindowScan(warmUp, SEARCH_EACH_FOLDER);

    CWorkload small(2'000);
    CWorkload large(20'000);
    CWorkload sharedKey(2'000, EKeys::Shared);
    const SSpeeds speeds = MeasureSpeeds(small, large, sharedKey);
    const double dIndexBytes = MeasureIndexMemory(large);

    CTable table;
    table.Add("Bare loop of six calls, 2,000 e-mails, per item", speeds.bareLoop.count(), "ms");
    AddMode(table, "Progress window, each folder by itself", speeds.eachFolder, speeds.bareLoop);
    AddMode(table, "Progress window, across folders", speeds.byPriority, speeds.bareLoop);
    table.Add("2,000 e-mails that share one key, per item", speeds.sharedKey.count(), "ms");
    table.Add("  against 2,000 distinct ones", speeds.sharedKey / speeds.eachFolder.small, "times", 4);
    table.Add("Index of 20,000 e-mails, per item", dIndexBytes, "bytes", 1024);
    table.Add("Loading the DLL", connection.load.count(), "ms");
    table.Add("OnConnection, with the notice suppressed", connection.connect.count(), "ms", 100);
    return table.AllMet();
}

} // namespace
} // namespace bench

int main()
try
{
    // The output is read on Linux: no carriage returns.
    for (FILE* pStream : {stdout, stderr})
        _setmode(_fileno(pStream), _O_BINARY);
    return bench::Run() ? EXIT_SUCCESS : EXIT_FAILURE;
}
catch (const std::exception& error)
{
    std::fprintf(stderr, "%s\n", error.what());
    return EXIT_FAILURE;
}
