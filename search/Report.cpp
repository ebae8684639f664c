#include "search/Report.h"

namespace
{

// By EReportStatus.
constexpr const wchar_t* STATUS_WORDS[] = {
    L"SUCCEEDED", L"FAILED", L"ERROR", L"FOLDER", L"WARNING", L"FINISH", L"USER CANCEL", L"FOLDER_SKIPPED",
};

} // namespace

void CReport::Append(const SReportItem& item)
{
    const std::scoped_lock lock(m_mutex);
    m_arrLines.push_back(item);
}

bool CReport::IsEmpty() const
{
    const std::scoped_lock lock(m_mutex);
    return m_arrLines.empty();
}

std::wstring CReport::ToText() const
{
    const std::scoped_lock lock(m_mutex);
    std::wstring strText;
    for (const SReportItem& line : m_arrLines)
        strText += STATUS_WORDS[line.nStatus] + (L'\t' + line.strText) + L"\t\r\n";
    return strText;
}
