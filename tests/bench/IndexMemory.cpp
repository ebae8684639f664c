#include "tests/bench/IndexMemory.h"

#include "search/Scan.h"

// Exported by oleaut32, but declared in no header.
extern "C" void __cdecl SetOaNoCache();

namespace bench
{
namespace
{

// With the heaps' own overhead. BSTRs and the C++ library's blocks need not lie in the same heap.
size_t HeapBytesInUse()
{
    std::vector<HANDLE> arrHeaps(GetProcessHeaps(0, nullptr));
    GetProcessHeaps(static_cast<DWORD>(arrHeaps.size()), arrHeaps.data());

    size_t nBytes = 0;
    for (const HANDLE hHeap : arrHeaps)
    {
        HeapLock(hHeap);
        for (PROCESS_HEAP_ENTRY entry{}; HeapWalk(hHeap, &entry);)
        {
            if (entry.wFlags & PROCESS_HEAP_ENTRY_BUSY)
                nBytes += entry.cbData + entry.cbOverhead;
        }
        HeapUnlock(hHeap);
    }
    return nBytes;
}

struct SHeapObserver final : IScanObserver
{
    size_t nPeakBytes = 0;
    std::wstring strScanned;
    std::wstring strDuplicates;

    void OnReportLine(const SReportItem&) override { nPeakBytes = std::max(nPeakBytes, HeapBytesInUse()); }
    void OnProgress(int) override {}
    void OnScannedText(const std::wstring& strText) override { strScanned = strText; }
    void OnDuplicatesText(const std::wstring& strText) override { strDuplicates = strText; }
    bool IsStopRequested() const override { return false; }
};

} // namespace

double MeasureIndexMemory(CWorkload& workload)
{
    // A cached BSTR would count as in use although it is free, and then be handed out with no growth.
    SetOaNoCache();

    // In this mode the index is still whole when the folder's last line is written. The scan runs on the host's
    // thread, and the host keeps nothing of an item that was released, so all of the growth is the scan's.
    const STaskInfo task = workload.Task(SEARCH_BY_PRIORITY);
    SHeapObserver observer;
    const size_t nBytesBefore = HeapBytesInUse();
    RunScan({ITEM_EMAIL, task.nSearchMode, task, workload.Outlook().Application().Get()}, observer);

    workload.CheckCounters(observer.strScanned, observer.strDuplicates);
    return static_cast<double>(observer.nPeakBytes - nBytesBefore) / workload.Items();
}

} // namespace bench
