#pragma once

#include <mutex>
#include <string>
#include <vector>

// Also the index of a line's icon in IDB_REPORT_STATUS.
enum EReportStatus : int
{
    REPORT_SUCCEEDED,
    REPORT_FAILED,
    REPORT_ERROR,
    REPORT_FOLDER,
    REPORT_WARNING,
    REPORT_FINISH,
    REPORT_USER_CANCEL,
    REPORT_FOLDER_SKIPPED,
};

struct SReportItem
{
    EReportStatus nStatus;
    std::wstring strText;

    bool operator==(const SReportItem&) const = default;
};

// The lines of one task, which the worker and the window's thread share.
class CReport
{
public:
    void Append(const SReportItem& item);
    bool IsEmpty() const;

    // The lines as they are at this moment, as the report file has them: status word, tab, text, tab, CR LF.
    std::wstring ToText() const;

private:
    mutable std::mutex m_mutex;
    std::vector<SReportItem> m_arrLines;
};
