// The thread on which a scan runs.
#pragma once

#include "platform/ComPtr.h"
#include "search/Scan.h"

// What the worker needs of the window that started it.
class IScanWindow : public IScanObserver
{
public:
    virtual const STaskInfo& GetTask() const = 0;
    // The calling apartment's own reference to Outlook, or null.
    virtual CComPtr<IDispatch> UnmarshalApplication() = 0;
    virtual void OnWorkerFinished() noexcept = 0;

protected:
    ~IScanWindow() = default;
};

// The thread procedure for a kind, which takes an IScanWindow*; null if there is no such search mode.
LPTHREAD_START_ROUTINE FindScanThreadProc(int nItemKind, int nSearchMode);
