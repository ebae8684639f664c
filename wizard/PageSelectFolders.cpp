#include "wizard/PageSelectFolders.h"

#include "res/resource.h"

namespace
{

struct SSelectFoldersPage
{
    int nTemplate;
    const wchar_t* szNothingChecked;
};

constexpr SSelectFoldersPage PAGES[ITEM_KIND_COUNT] = {
    {IDD_EMAIL_SELECT_FOLDERS, L"Please choose mail folders to be searched for duplicate email messages."},
    {IDD_CONTACT_SELECT_FOLDERS, L"Please choose contact folders to be searched for duplicate contacts."},
    {IDD_TASK_SELECT_FOLDERS, L"Please choose task folders to be searched for duplicate tasks."},
    {IDD_NOTE_SELECT_FOLDERS, L"Please choose note folders to be searched for duplicate notes."},
    {IDD_JOURNAL_SELECT_FOLDERS, L"Please choose journal folders to be searched for duplicate journals."},
    {IDD_CALENDAR_SELECT_FOLDERS, L"Please choose calendar folders to be searched for duplicate items."},
};

} // namespace

CPageSelectFolders::CPageSelectFolders(CTaskWizardSheet& sheet, int nItemKind)
    : CFolderPage(sheet, nItemKind, PAGES[nItemKind].nTemplate)
{
}

LRESULT CPageSelectFolders::OnWizardBack()
{
    m_sheet.m_task.arrFolders.clear();
    return TURN_PAGE;
}

LRESULT CPageSelectFolders::OnWizardNext()
{
    if (!CollectFolders())
        return KEEP_PAGE;
    return m_sheet.m_task.arrFolders.empty() ? KeepPage(PAGES[m_nItemKind].szNothingChecked) : TURN_PAGE;
}
