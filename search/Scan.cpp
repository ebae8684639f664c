#include "search/Scan.h"

#include "outlook/BusyRetry.h"
#include "platform/Date.h"
#include "platform/Format.h"
#include "search/ActionStep.h"
#include "search/DuplicateFinder.h"
#include "search/ScanTally.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <numeric>

namespace
{

// Holds every Outlook object of a task, so that none outlives it.
class CScan
{
public:
    CScan(const SScanRequest& request, IScanObserver& observer, CScanTally& tally)
        : m_request(request), m_task(request.task), m_kind(GetKindProfile(request.nItemKind)),
          m_bAcrossFolders(request.nSearchMode == SEARCH_BY_PRIORITY),
          m_wording(m_bAcrossFolders ? m_kind.byPriority : m_kind.eachFolder),
          m_eOperation(GetOperation(request.nItemKind, m_task.nAction)), m_observer(observer), m_tally(tally)
    {
    }

    // False if the set-up failed. A folder or an item that fails does not fail the task.
    bool Run()
    {
        if (!SetUp())
            return false;

        const std::vector<int> arrCounts = CountItems();
        const std::int64_t nTotal = std::accumulate(arrCounts.begin(), arrCounts.end(), std::int64_t{0});
        m_tally.SetProgressTotal(nTotal);
        if (m_bAcrossFolders && !CreateIndex(static_cast<int>(std::min<std::int64_t>(nTotal, INT_MAX))))
            return false;

        for (size_t i = 0; i < arrCounts.size(); ++i)
        {
            ThrowIfStopRequested();
            if (!ScanFolder(m_task.arrFolders[i]))
                m_tally.AddProgress(arrCounts[i]);
        }
        m_tally.CompleteProgress();
        return true;
    }

private:
    // One folder's scan.
    struct SFolderScan
    {
        std::wstring_view entryID;
        CItems items;
        std::shared_ptr<const CBstr> storeID;
        int nScanned = 0;
        int nDuplicates = 0;
        int nProcessed = 0;
    };

    bool SetUp()
    {
        m_nameSpace = CApplication::From(m_request.pApplication).GetNamespace().Value();
        if (!m_nameSpace)
            return Refuse(REPORT_ERROR, m_wording.szNameSpaceFailure);
        if (m_task.nSearchMode != m_request.nSearchMode)
            return Refuse(REPORT_ERROR, L"Invaild Search Mode.");
        if (m_task.arrFolders.empty())
            return Refuse(REPORT_ERROR, L"There are not any selected folders.");
        if (!ComparesAnything(m_request.nItemKind, m_task.abCompareFields))
            return Refuse(REPORT_ERROR, L"None of the selected properties can be compared.");

        if (m_task.nDays >= 1)
            m_dtLimit = std::floor(GetLocalNow()) - m_task.nDays;
        return SetUpAction();
    }

    bool SetUpAction()
    {
        CFolder folder;
        if (NeedsDestination(m_eOperation))
        {
            folder = OpenFolder(m_task.folderTarget);
            if (!folder)
                return Refuse(REPORT_ERROR, m_wording.szDestinationFailure);
        }
        else if (NeedsDeletedItems(m_eOperation))
        {
            folder = m_nameSpace.GetDefaultFolder(olFolderDeletedItems).Value();
            if (!folder)
                return Refuse(REPORT_ERROR, L"Failed to get the folder Deleted Items.");
        }
        m_action.emplace(m_eOperation, m_nameSpace, std::move(folder));
        return true;
    }

    // The pre-pass, which lets the progress bar run over all folders.
    std::vector<int> CountItems() const
    {
        std::vector<int> arrCounts;
        for (const SFolderSimple& listed : m_task.arrFolders)
        {
            ThrowIfStopRequested();
            const CFolder folder = OpenFolder(listed);
            const CItems items = folder ? folder.GetItems().Value() : CItems();
            arrCounts.push_back(items ? std::max(items.GetCount().ValueOr(0), 0) : 0);
        }
        return arrCounts;
    }

    bool CreateIndex(int nSlots)
    {
        try
        {
            m_finder.emplace(m_kind, m_task.abCompareFields, m_nameSpace, m_handedOut, nSlots,
                             [this] { ThrowIfStopRequested(); });
            return true;
        }
        catch (const std::bad_alloc&)
        {
            return Refuse(REPORT_WARNING, L"    Failed to alloc memory. There is not enough memory.");
        }
    }

    // False if the folder was passed over.
    bool ScanFolder(const SFolderSimple& listed)
    {
        const std::wstring& strPath = listed.strName;
        m_observer.OnReportLine({REPORT_FOLDER, strPath + L"    Scanning the folder..."});

        // What is moved or copied there would otherwise be met again.
        if (NeedsDestination(m_eOperation) && listed.strEntryID == m_task.folderTarget.strEntryID &&
            listed.strStoreID == m_task.folderTarget.strStoreID)
            return Refuse(REPORT_FOLDER_SKIPPED, strPath + m_wording.szDestinationSkipSuffix);

        const CFolder folder = OpenFolder(listed);
        if (!folder)
            return Refuse(m_wording.nOpenFailureStatus, strPath + m_wording.szOpenFailureSuffix);

        SFolderScan scan{listed.strEntryID, folder.GetItems().Value()};
        const CResult<int> count = scan.items ? scan.items.GetCount() : CResult<int>::Failure(E_POINTER);
        if (count.Failed())
            return Refuse(REPORT_WARNING, strPath + m_wording.szItemsFailureSuffix);

        // By itself, a folder of fewer than two items holds no duplicate.
        if (!m_bAcrossFolders && count.Value() < 2)
            return Refuse(REPORT_FOLDER, GetCompletionLine(strPath, scan));
        if (!m_bAcrossFolders && !CreateIndex(count.Value()))
            return false;

        scan.storeID = std::make_shared<const CBstr>(folder.GetStoreID().Value());
        ScanItems(strPath, scan, count.Value());
        if (!m_bAcrossFolders)
            m_finder.reset();
        m_observer.OnReportLine({REPORT_FOLDER, GetCompletionLine(strPath, scan)});
        return true;
    }

    void ScanItems(const std::wstring& strPath, SFolderScan& scan, int nCount)
    {
        try
        {
            // From the last to the first, so that removing a duplicate shifts no item that is yet to come.
            for (int i = nCount; i >= 1; --i)
            {
                ThrowIfStopRequested();
                m_tally.AddProgress(1);
                if (CItem item = scan.items.GetItem(i, m_kind.itemType))
                    ScanItem(std::move(item), scan);
            }
        }
        catch (...)
        {
            ReportFailedActions(strPath, scan);
            throw;
        }
        ReportFailedActions(strPath, scan);
    }

    void ScanItem(CItem item, SFolderScan& scan)
    {
        const CResult<DATE> time = item.GetDate(m_kind.szTimeProperty);
        if (m_dtLimit && !time.Failed() && IsEarlier(time.Value(), *m_dtLimit))
            return;

        SDupItem entry{
            .bstrEntryID = item.GetEntryID().Value(), .bstrStoreID = scan.storeID, .dtTime = time.ValueOr(0)};
        if (m_action->HasMovedToDeletedItems(entry.bstrEntryID))
            return;

        ++scan.nScanned;
        m_tally.CountScanned();
        const std::optional<std::wstring> key = m_finder->ReadKey(item, entry);
        if (key && !m_action->MayHaveMovedTo(scan.entryID, *key))
        {
            if (const CItem duplicate = m_finder->File(std::move(item), std::move(entry), *key))
                Process(duplicate, *key, scan);
        }
        m_tally.ShowCounters();
    }

    void Process(const CItem& duplicate, const std::wstring& strKey, SFolderScan& scan)
    {
        // Counted first, so that an action which is broken off shows as one that failed.
        ++scan.nDuplicates;
        m_tally.CountDuplicate();
        scan.nProcessed += m_action->Apply(duplicate, strKey) ? 1 : 0;
    }

    void ReportFailedActions(const std::wstring& strPath, const SFolderScan& scan) const
    {
        if (const int nFailed = scan.nDuplicates - scan.nProcessed)
            m_observer.OnReportLine(
                {REPORT_WARNING, Format(L"%s    Failed to process %d of the duplicates.", strPath.c_str(), nFailed)});
    }

    static std::wstring GetCompletionLine(const std::wstring& strPath, const SFolderScan& scan)
    {
        return Format(L"%s    Scanning the folder is completed. Duplicates: %d. Total scanned: %d.", strPath.c_str(),
                      scan.nDuplicates, scan.nScanned);
    }

    CFolder OpenFolder(const SFolderSimple& folder) const
    {
        return m_nameSpace.GetFolderFromID(folder.strEntryID, folder.strStoreID).Value();
    }

    // Says why a step does not go on, and gives that step's result.
    bool Refuse(EReportStatus nStatus, const std::wstring& strText) const
    {
        m_observer.OnReportLine({nStatus, strText});
        return false;
    }

    void ThrowIfStopRequested() const
    {
        if (m_observer.IsStopRequested())
            throw CStopRequested();
    }

    const SScanRequest& m_request;
    const STaskInfo& m_task;
    const SKindProfile& m_kind;
    const bool m_bAcrossFolders;
    const SScanWording& m_wording;
    const EOperation m_eOperation;
    IScanObserver& m_observer;
    CScanTally& m_tally;

    CNameSpace m_nameSpace;
    std::optional<DATE> m_dtLimit;
    std::optional<CActionStep> m_action;
    CItemSet m_handedOut;
    std::optional<CDuplicateFinder> m_finder;
};

} // namespace

void RunScan(const SScanRequest& request, IScanObserver& observer)
{
    CScanTally tally(GetKindProfile(request.nItemKind), observer);
    std::optional<SReportItem> finalLine = SReportItem{REPORT_FAILED, L"Task failure."};
    try
    {
        const CBusyRetry retry(request.patience, [&] { return observer.IsStopRequested(); });
        if (CScan(request, observer, tally).Run())
            finalLine = {REPORT_SUCCEEDED, L"Successfully finished."};
    }
    catch (const CStopRequested&)
    {
        finalLine.reset();
    }
    catch (const std::exception&)
    {
        // A call broke or Outlook stays busy, or memory ran out. The final line says that the task failed.
    }

    tally.ShowCounters();
    if (finalLine)
        observer.OnReportLine(*finalLine);
}
