// Runs one task from its set-up to its final line: one scan for all six kinds and both modes.
#pragma once

#include "search/Report.h"
#include "search/TaskInfo.h"

#include <oaidl.h>

#include <chrono>

// Where a scan reports to. It calls from its own thread, and tells no value twice in a row.
class IScanObserver
{
public:
    virtual void OnReportLine(const SReportItem& line) = 0;
    virtual void OnProgress(int nPercent) = 0;
    virtual void OnScannedText(const std::wstring& strText) = 0;
    virtual void OnDuplicatesText(const std::wstring& strText) = 0;
    virtual bool IsStopRequested() const = 0;

protected:
    ~IScanObserver() = default;
};

struct SScanRequest
{
    int nItemKind;
    int nSearchMode; // the task fails unless it names the same
    const STaskInfo& task;
    IDispatch* pApplication; // this thread's reference to Outlook; the task fails if it is null
    std::chrono::milliseconds patience = std::chrono::seconds(30); // with a call that Outlook keeps rejecting
};

// Every failure becomes a report line. A scan that was stopped writes no final line.
void RunScan(const SScanRequest& request, IScanObserver& observer);
