#pragma once

#include "platform/Controls.h"
#include "platform/Dialog.h"
#include "platform/Marshalling.h"
#include "search/ScanWorker.h"

#include <atomic>

// The progress window. It runs one task on a worker thread as soon as it opens, and never goes away
// before that thread has ended. DoModal gives IDOK if the user wants another task, else IDCANCEL.
class CRemoveDuplicatesDlg final : public CDialog, private IScanWindow
{
public:
    explicit CRemoveDuplicatesDlg(HWND hParent = nullptr);
    ~CRemoveDuplicatesDlg() override;

    // Set both before DoModal.
    int m_nItemKind = ITEM_EMAIL;
    STaskInfo m_task;

private:
    // On the window's thread.
    void DoDataExchange() override;
    BOOL OnInitDialog() override;
    void OnCommand(int nId) override;
    std::optional<LRESULT> OnMessage(UINT nMessage, WPARAM wParam, LPARAM lParam) override;
    // Enter, Esc and Alt+F4 leave the window open.
    void OnOK() override {}
    void OnCancel() override {}

    UINT StartTask();
    void StopTask();
    void FinishStop();
    void SetRunning(bool bRunning);
    void OnDestroy();
    void WaitForWorker();

    void OnStop();
    void OnTaskCreateNewTask();
    void OnTaskExit();
    void OnSaveReport();
    bool SaveReportToFile(const std::wstring& strPath) const;
    static void OnBnClickedHelp();
    static void OnHelpHelp();
    static void OnHelpWebSite();
    static void OnHelpSupport();

    // On the worker's thread.
    const STaskInfo& GetTask() const override { return m_task; }
    CComPtr<IDispatch> UnmarshalApplication() override { return m_application->Unmarshal(); }
    void OnWorkerFinished() noexcept override;
    void OnProgress(int nPercent) override;
    void OnScannedText(const std::wstring& strText) override;
    void OnDuplicatesText(const std::wstring& strText) override;
    bool IsStopRequested() const override { return m_bStopRequested; }

    // On either thread.
    void OnReportLine(const SReportItem& line) override;
    void AddReportLine(const SReportItem& item) const;

    CReport m_arrReport;
    bool m_bRunning = false; // the worker changes it by a message
    std::atomic<bool> m_bStopRequested = false;
    std::optional<CMarshalledObject> m_application;
    CHandle m_hThread;

    CImageList m_imgStatus;
    CProgressCtrl m_progress;
    CListCtrl m_listReport;
};
