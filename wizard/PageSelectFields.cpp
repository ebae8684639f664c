#include "wizard/PageSelectFields.h"

#include "res/resource.h"
#include "search/KindProfile.h"

namespace
{

struct SFieldsPage
{
    int nTemplate;
    std::initializer_list<int> boxes; // for the first rows of the kind's table; the list shows the rest
    int nList;
    const wchar_t* szHeaderTitle;
    const wchar_t* szHeaderSubtitle;
};

const SFieldsPage PAGES[ITEM_KIND_COUNT] = {
    {
        IDD_EMAIL_SELECT_FIELDS,
        {IDC_EMAIL_CHECK_SUBJECT, IDC_CHECK_SENDER_ADDRESS, IDC_EMAIL_CHECK_BODY},
        IDC_LIST_PROPERTIES,
        L"Select properties of the email message which will be compared",
        L"Select properties of the email message which will be compared",
    },
    {
        IDD_CONTACT_SELECT_FIELDS,
        {IDC_CHECK_FULL_NAME, IDC_CHECK_EMAIL_ADDRESS},
        IDC_CONTACT_LIST_PROPERTIES,
        L"Select properties of contact for comparison",
        L"Select properties of contact comparison",
    },
    {
        IDD_TASK_SELECT_FIELDS,
        {IDC_CHECK_SUBJECT, IDC_CHECK_BODY},
        IDC_LIST_PROPERTIES,
        L"Select properties of task for comparison",
        L"Select properties of task comparison",
    },
    {
        IDD_NOTE_SELECT_FIELDS,
        {IDC_CHECK_SUBJECT, IDC_NOTE_CHECK_BODY},
        IDC_LIST_PROPERTIES,
        L"Select properties of note for comparison",
        L"Select properties of note comparison",
    },
    {
        IDD_JOURNAL_SELECT_FIELDS,
        {IDC_CHECK_SUBJECT, IDC_CHECK_BODY},
        IDC_LIST_PROPERTIES,
        L"Select properties of journal for comparison",
        L"Select properties of journal comparison",
    },
    {
        IDD_CALENDAR_SELECT_FIELDS,
        {IDC_CHECK_SUBJECT, IDC_CHECK_LOCATION},
        IDC_LIST_PROPERTIES,
        L"Select properties of calendar item for comparison",
        L"Select properties of calendar item comparison",
    },
};

constexpr int PROPERTY_COLUMN_WIDTH = 400;

} // namespace

CPageSelectFields::CPageSelectFields(CTaskWizardSheet& sheet, int nItemKind)
    : CStepPage(sheet, nItemKind, 4, PAGES[nItemKind].nTemplate, PAGES[nItemKind].szHeaderTitle,
                PAGES[nItemKind].szHeaderSubtitle),
      m_fields(GetKindProfile(nItemKind).fields), m_boxes(PAGES[nItemKind].boxes)
{
}

void CPageSelectFields::DoDataExchange()
{
    m_listProperties.Attach(GetControl(PAGES[m_nItemKind].nList));
}

BOOL CPageSelectFields::OnInitDialog()
{
    m_listProperties.SetExtendedStyle(LVS_EX_CHECKBOXES | LVS_EX_FULLROWSELECT);
    m_listProperties.InsertColumn(L"Properties", PROPERTY_COLUMN_WIDTH);

    for (const SCompareFieldRow& row : m_fields)
    {
        if (HasBox(row))
            GetControl(m_boxes[row.nField]).SetText(row.szName);
        else
            m_listProperties.InsertRow(GetListRow(row), row.szName);
        SetTicked(row, row.bChecked);
    }
    return TRUE;
}

void CPageSelectFields::OnCommand(int nId)
{
    if (nId == IDC_BUTTON_SELECT_ALL)
        OnBnClickedSelectAll();
    else if (nId == IDC_BUTTON_DESELECT_ALL)
        OnBnClickedDeselectAll();
}

LRESULT CPageSelectFields::OnWizardNext()
{
    bool bAnyTicked = false;
    for (const SCompareFieldRow& row : m_fields)
    {
        const bool bTicked = IsTicked(row);
        m_sheet.m_task.abCompareFields[row.nField] = bTicked ? 1 : 0;
        bAnyTicked |= bTicked;
    }
    return bAnyTicked ? TURN_PAGE : KeepPage(L"Please select at least one property for comparison.");
}

void CPageSelectFields::TickAll(bool bTicked) const
{
    for (const SCompareFieldRow& row : m_fields)
        SetTicked(row, bTicked);
}

bool CPageSelectFields::IsTicked(const SCompareFieldRow& row) const
{
    return HasBox(row) ? IsChecked(m_boxes[row.nField]) : m_listProperties.GetCheck(GetListRow(row));
}

void CPageSelectFields::SetTicked(const SCompareFieldRow& row, bool bTicked) const
{
    if (HasBox(row))
        SetChecked(m_boxes[row.nField], bTicked);
    else
        m_listProperties.SetCheck(GetListRow(row), bTicked);
}
