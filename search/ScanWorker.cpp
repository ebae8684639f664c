#include "search/ScanWorker.h"

#include "platform/ComError.h"
#include "platform/Marshalling.h"

namespace
{

void RunWorker(IScanWindow& window, int nItemKind, int nSearchMode) noexcept
{
    const CMultithreadedApartment apartment;

    // The scan reports its own failures. What comes out of it is that not even a line could be written.
    ComBoundary([&] {
        const CComPtr<IDispatch> spApplication = window.UnmarshalApplication();
        RunScan({nItemKind, nSearchMode, window.GetTask(), spApplication.Get()}, window);
        return S_OK;
    });
    window.OnWorkerFinished();
}

template <int nItemKind, int nSearchMode>
DWORD WINAPI ScanThreadProc(void* pWindow)
{
    RunWorker(*static_cast<IScanWindow*>(pWindow), nItemKind, nSearchMode);
    return 0;
}

constexpr auto EmailEachFolderThreadProc = ScanThreadProc<ITEM_EMAIL, SEARCH_EACH_FOLDER>;
constexpr auto ContactEachFolderThreadProc = ScanThreadProc<ITEM_CONTACT, SEARCH_EACH_FOLDER>;
constexpr auto TaskEachFolderThreadProc = ScanThreadProc<ITEM_TASK, SEARCH_EACH_FOLDER>;
constexpr auto NoteEachFolderThreadProc = ScanThreadProc<ITEM_NOTE, SEARCH_EACH_FOLDER>;
constexpr auto JournalEachFolderThreadProc = ScanThreadProc<ITEM_JOURNAL, SEARCH_EACH_FOLDER>;
constexpr auto CalendarEachFolderThreadProc = ScanThreadProc<ITEM_CALENDAR, SEARCH_EACH_FOLDER>;

constexpr auto EmailByPriorityThreadProc = ScanThreadProc<ITEM_EMAIL, SEARCH_BY_PRIORITY>;
constexpr auto ContactByPriorityThreadProc = ScanThreadProc<ITEM_CONTACT, SEARCH_BY_PRIORITY>;
constexpr auto TaskByPriorityThreadProc = ScanThreadProc<ITEM_TASK, SEARCH_BY_PRIORITY>;
constexpr auto NoteByPriorityThreadProc = ScanThreadProc<ITEM_NOTE, SEARCH_BY_PRIORITY>;
constexpr auto JournalByPriorityThreadProc = ScanThreadProc<ITEM_JOURNAL, SEARCH_BY_PRIORITY>;
constexpr auto CalendarByPriorityThreadProc = ScanThreadProc<ITEM_CALENDAR, SEARCH_BY_PRIORITY>;

struct SThreadProcs
{
    LPTHREAD_START_ROUTINE pfnEachFolder;
    LPTHREAD_START_ROUTINE pfnByPriority;
};

constexpr SThreadProcs THREAD_PROCS[ITEM_KIND_COUNT] = {
    {EmailEachFolderThreadProc, EmailByPriorityThreadProc},
    {ContactEachFolderThreadProc, ContactByPriorityThreadProc},
    {TaskEachFolderThreadProc, TaskByPriorityThreadProc},
    {NoteEachFolderThreadProc, NoteByPriorityThreadProc},
    {JournalEachFolderThreadProc, JournalByPriorityThreadProc},
    {CalendarEachFolderThreadProc, CalendarByPriorityThreadProc},
};

} // namespace

LPTHREAD_START_ROUTINE FindScanThreadProc(int nItemKind, int nSearchMode)
{
    switch (nSearchMode)
    {
    case SEARCH_EACH_FOLDER:
        return THREAD_PROCS[nItemKind].pfnEachFolder;
    case SEARCH_BY_PRIORITY:
        return THREAD_PROCS[nItemKind].pfnByPriority;
    default:
        return nullptr;
    }
}
