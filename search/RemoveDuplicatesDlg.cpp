#include "search/RemoveDuplicatesDlg.h"

#include "platform/File.h"
#include "platform/Format.h"
#include "res/addresses.h"
#include "res/resource.h"
#include "shell/AboutDlg.h"
#include "shell/Help.h"
#include "shell/Messages.h"
#include "shell/OpenUrl.h"
#include "shell/SessionState.h"

using namespace std::chrono_literals;

namespace
{

// What StartTask gives when it fails.
constexpr UINT START_NO_EACH_FOLDER_THREAD = 1001;
constexpr UINT START_NO_BY_PRIORITY_THREAD = 1002;
constexpr UINT START_UNKNOWN_MODE = 1003;

constexpr UINT WM_WORKER_FINISHED = WM_APP;

constexpr std::chrono::milliseconds WAIT_PERIOD = 2000ms;
constexpr UINT_PTR STOP_TIMER = 1;
constexpr UINT STOP_TIMER_MS = 50;

constexpr int REPORT_COLUMN_WIDTH = 520;

} // namespace

CRemoveDuplicatesDlg::CRemoveDuplicatesDlg(HWND hParent) : CDialog(IDD_REMOVE_DUPLICATES, hParent) {}

CRemoveDuplicatesDlg::~CRemoveDuplicatesDlg()
{
    WaitForWorker();
}

void CRemoveDuplicatesDlg::DoDataExchange()
{
    m_progress.Attach(GetControl(IDC_PROGRESS));
    m_listReport.Attach(GetControl(IDC_LIST_REPORT));
}

BOOL CRemoveDuplicatesDlg::OnInitDialog()
{
    SetRunning(false);
    m_progress.SetRange(0, 100);
    m_progress.SetPosition(0);

    m_imgStatus = LoadSmallImageStrip(IDB_REPORT_STATUS);
    m_listReport.SetSmallImages(m_imgStatus);
    m_listReport.SetExtendedStyle(LVS_EX_FULLROWSELECT);
    m_listReport.InsertColumn(L"Report", REPORT_COLUMN_WIDTH);

    if (const UINT nCode = StartTask())
        ShowError(m_hWnd, Format(L"Error NO. %d\n\nFailed to start work!", nCode));
    return TRUE;
}

void CRemoveDuplicatesDlg::OnCommand(int nId)
{
    switch (nId)
    {
    case IDC_BUTTON_NEW_TASK:
        return EndDialog(IDOK);
    case IDC_BUTTON_CLOSE:
        return EndDialog(IDCANCEL);
    case IDC_BUTTON_HELP:
        return OnBnClickedHelp();
    case IDC_BUTTON_STOP:
    case ID_TASK_STOP:
        return OnStop();
    case ID_TASK_CREATE_NEW_TASK:
        return OnTaskCreateNewTask();
    case ID_TASK_EXIT:
        return OnTaskExit();
    case ID_SAVE_REPORT:
        return OnSaveReport();
    case ID_HELP_HELP:
        return OnHelpHelp();
    case ID_HELP_WEB_SITE:
        return OnHelpWebSite();
    case ID_HELP_SUPPORT:
        return OnHelpSupport();
    case ID_HELP_ABOUT:
        CAboutDlg().DoModal();
        return;
    default:
        return CDialog::OnCommand(nId);
    }
}

std::optional<LRESULT> CRemoveDuplicatesDlg::OnMessage(UINT nMessage, WPARAM wParam, LPARAM)
{
    switch (nMessage)
    {
    case WM_WORKER_FINISHED:
        // After a stop the window stays busy until its own last line is in the report.
        if (!m_bStopRequested)
            SetRunning(false);
        return 0;
    case WM_TIMER:
        if (wParam == STOP_TIMER && m_hThread && WaitForSingleObject(m_hThread.get(), 0) == WAIT_OBJECT_0)
            FinishStop();
        return 0;
    case WM_DESTROY:
        OnDestroy();
        return std::nullopt;
    default:
        return std::nullopt;
    }
}

UINT CRemoveDuplicatesDlg::StartTask()
{
    if (!IsItemKind(m_nItemKind))
    {
        ShowError(m_hWnd, L"Unknown Item Type!");
        return 0;
    }
    const LPTHREAD_START_ROUTINE pfnWorker = FindScanThreadProc(m_nItemKind, m_task.nSearchMode);
    if (!pfnWorker)
        return START_UNKNOWN_MODE;

    SetRunning(true);
    m_bStopRequested = false;
    m_application.emplace(g_spApp.GetDispatch());
    m_hThread.reset(CreateThread(nullptr, 0, pfnWorker, static_cast<IScanWindow*>(this), 0, nullptr));
    if (m_hThread)
        return 0;

    SetRunning(false);
    m_application.reset();
    return m_task.nSearchMode == SEARCH_EACH_FOLDER ? START_NO_EACH_FOLDER_THREAD : START_NO_BY_PRIORITY_THREAD;
}

void CRemoveDuplicatesDlg::StopTask()
{
    if (m_bStopRequested.exchange(true))
        return;

    // A slow call of the worker's runs on this very thread, and Outlook may deliver the click on Stop
    // from inside it. Such a call cannot return before we do, so a timer takes over a wait that lasts.
    if (WaitServingCalls(m_hThread.get(), WAIT_PERIOD))
        FinishStop();
    else
        SetTimer(m_hWnd, STOP_TIMER, STOP_TIMER_MS, nullptr);
}

void CRemoveDuplicatesDlg::FinishStop()
{
    KillTimer(m_hWnd, STOP_TIMER);
    m_hThread.reset();
    OnReportLine({REPORT_WARNING, L"User cancel!"});
    SetRunning(false);
}

void CRemoveDuplicatesDlg::SetRunning(bool bRunning)
{
    m_bRunning = bRunning;
    GetControl(IDC_BUTTON_CLOSE).Enable(!bRunning);
    GetControl(IDC_BUTTON_NEW_TASK).Enable(!bRunning);

    // A hidden button that kept the focus would leave the keyboard dead.
    const CWnd stopButton = GetControl(IDC_BUTTON_STOP);
    if (!bRunning && GetFocus() == stopButton.GetHandle())
        FocusControl(IDC_LIST_REPORT);
    stopButton.SetAvailable(bRunning);
}

void CRemoveDuplicatesDlg::OnDestroy()
{
    m_bStopRequested = true;
    KillTimer(m_hWnd, STOP_TIMER);

    // Only Outlook takes down a running window, perhaps from inside a call of the worker's, which cannot
    // return before we do. The destructor then finishes the wait.
    if (m_bRunning)
        WaitServingCalls(m_hThread.get(), WAIT_PERIOD);
    else
        WaitForWorker();
}

void CRemoveDuplicatesDlg::WaitForWorker()
{
    while (m_hThread && !WaitServingCalls(m_hThread.get(), WAIT_PERIOD))
        continue;
    m_hThread.reset();
}

void CRemoveDuplicatesDlg::OnStop()
{
    if (m_bRunning)
        StopTask();
}

void CRemoveDuplicatesDlg::OnTaskCreateNewTask()
{
    if (m_bRunning)
        ShowInformation(m_hWnd, L"Please wait for the running task is completed and then creating a new task.");
    else
        EndDialog(IDOK);
}

void CRemoveDuplicatesDlg::OnTaskExit()
{
    if (m_bRunning)
        ShowInformation(m_hWnd, L"Please wait for the running task is completed and then closing the application.");
    else
        EndDialog(IDCANCEL);
}

void CRemoveDuplicatesDlg::OnSaveReport()
{
    if (m_arrReport.IsEmpty())
        return ShowInformation(m_hWnd, L"There are not any report items in the list.");

    const std::optional<std::wstring> path =
        AskForSavePath(m_hWnd, L"Report.txt", {L"Text Files(*.txt)", L"*.txt", L"txt"});
    if (!path)
        return;

    if (SaveReportToFile(*path))
        ShowInformation(m_hWnd, L"Successfully saved the report list to the file.");
    else
        ShowError(m_hWnd, L"Failed to save the report list to the file!");
}

bool CRemoveDuplicatesDlg::SaveReportToFile(const std::wstring& strPath) const
{
    return !strPath.empty() && WriteTextFile(strPath, EWriteMode::CreateOrReplace, m_arrReport.ToText());
}

void CRemoveDuplicatesDlg::OnBnClickedHelp()
{
    OpenHelpTopic(L"remove-duplicates.html");
}

void CRemoveDuplicatesDlg::OnHelpHelp()
{
    OpenHelp();
}

void CRemoveDuplicatesDlg::OnHelpWebSite()
{
    OpenUrl(L"" QUORLIX_WEB_SITE);
}

void CRemoveDuplicatesDlg::OnHelpSupport()
{
    OpenUrl(L"" QUORLIX_SUPPORT_PAGE);
}

void CRemoveDuplicatesDlg::OnWorkerFinished() noexcept
{
    Send(WM_WORKER_FINISHED);
}

void CRemoveDuplicatesDlg::OnProgress(int nPercent)
{
    m_progress.SetPosition(nPercent);
}

void CRemoveDuplicatesDlg::OnScannedText(const std::wstring& strText)
{
    GetControl(IDC_STATIC_SCANNED).SetText(strText);
}

void CRemoveDuplicatesDlg::OnDuplicatesText(const std::wstring& strText)
{
    GetControl(IDC_STATIC_DUPLICATES).SetText(strText);
}

void CRemoveDuplicatesDlg::OnReportLine(const SReportItem& line)
{
    m_arrReport.Append(line);
    AddReportLine(line);
}

void CRemoveDuplicatesDlg::AddReportLine(const SReportItem& item) const
{
    const int nRow = m_listReport.GetRowCount();
    m_listReport.InsertRow(nRow, item.strText, item.nStatus);
    m_listReport.EnsureVisible(nRow);
}
