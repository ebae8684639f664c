#include "wizard/PageSearchMode.h"

#include "res/resource.h"

namespace
{

struct SSearchModePage
{
    int nTemplate;
    const wchar_t* szHeader;
};

constexpr SSearchModePage PAGES[ITEM_KIND_COUNT] = {
    {IDD_EMAIL_SEARCH_MODE, L"Choose the mode of search for duplicate email messages"},
    {IDD_CONTACT_SEARCH_MODE, L"Choose the mode of search for duplicate contacts"},
    {IDD_TASK_SEARCH_MODE, L"Choose the mode of search for duplicate tasks"},
    {IDD_NOTE_SEARCH_MODE, L"Choose the mode of search for duplicate notes"},
    {IDD_JOURNAL_SEARCH_MODE, L"Choose the mode of search for duplicate journals"},
    {IDD_CALENDAR_SEARCH_MODE, L"Choose the mode of search for duplicate calendar items"},
};

} // namespace

CPageSearchMode::CPageSearchMode(CTaskWizardSheet& sheet, int nItemKind)
    : CStepPage(sheet, nItemKind, 1, PAGES[nItemKind].nTemplate, PAGES[nItemKind].szHeader, PAGES[nItemKind].szHeader)
{
}

BOOL CPageSearchMode::OnInitDialog()
{
    SetChecked(IDC_RADIO_EACH_FOLDER, true);
    return TRUE;
}

LRESULT CPageSearchMode::OnWizardNext()
{
    if (!IsChecked(IDC_RADIO_EACH_FOLDER) && !IsChecked(IDC_RADIO_BY_PRIORITY))
        return KeepPage(L"Please choose a mode for searching.");

    m_sheet.m_bSortByName = IsChecked(IDC_CHECK_SORT_BY_NAME);

    const int nMode = IsChecked(IDC_RADIO_EACH_FOLDER) ? SEARCH_EACH_FOLDER : SEARCH_BY_PRIORITY;
    if (nMode != m_sheet.m_task.nSearchMode)
    {
        m_sheet.RemoveTaskPages(m_sheet.m_task.nSearchMode);
        m_sheet.m_task.nSearchMode = nMode;
        m_sheet.AddTaskPages(nMode);
    }
    return TURN_PAGE;
}
