#pragma once

#include "search/KindProfile.h"
#include "search/Scan.h"

// A task's progress and its two counters. Each call to the window costs a switch of threads, so only
// what has changed is passed on.
class CScanTally
{
public:
    CScanTally(const SKindProfile& kind, IScanObserver& observer) : m_kind(kind), m_observer(observer) {}

    // In items, as the pre-pass counted them. A folder may have grown since.
    void SetProgressTotal(std::int64_t nTotal) { m_nProgressTotal = nTotal; }
    void AddProgress(int nItems);
    void CompleteProgress();

    void CountScanned() { ++m_nScanned; }
    void CountDuplicate() { ++m_nDuplicates; }
    void ShowCounters();

private:
    void ShowProgress(int nPercent);

    const SKindProfile& m_kind;
    IScanObserver& m_observer;

    std::int64_t m_nProgressTotal = 0;
    std::int64_t m_nProgress = 0;
    int m_nScanned = 0;
    int m_nDuplicates = 0;

    int m_nPercentShown = 0;
    int m_nScannedShown = -1;
    int m_nDuplicatesShown = -1;
};
