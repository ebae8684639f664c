/*
 * Asks what to do with duplicates, which time range counts and, for some actions, which folder
 * receives them, and writes the answers to the sheet's task. Texts and control ids that differ
 * between kinds come from PAGES, and the actions on offer from GetActions. The combo boxes hold
 * captions only: a selection's index is looked up in the table that filled the box, so both must
 * keep the same order. Changing the action empties the target, Browse sets it, and Next checks the
 * answers and stores action and days.
 */
#include "wizard/PageChooseAction.h"

#include "res/resource.h"
#include "wizard/SelectFolderDlg.h"
#include "wizard/WizardKind.h"

#include <algorithm>

namespace
{

// What differs between the kinds' templates and texts. The action list, the note and the Browse
// button have the same id in every template and so are not listed here.
struct SActionPage
{
    int nTemplate;
    int nTargetEdit;
    int nDaysList;
    const wchar_t* szHeader;
    const wchar_t* szNoAction;
    const wchar_t* szNoDays;
    const wchar_t* szNoTarget;
    const wchar_t* szDeleteNote;
    const wchar_t* szDeletePermanentlyNote;
    // The default reads szDeleteNote, so this member has to stay below it. Only the contacts entry
    // sets a text of its own.
    const wchar_t* szFirstNote = szDeleteNote; // shown until an action is selected
};

// Indexed by item kind, so the entries have to stand in the order of the ITEM_ constants. The size
// comes from ITEM_KIND_COUNT: a kind added without an entry here would compile, but with null
// texts and a template id of 0.
constexpr SActionPage PAGES[ITEM_KIND_COUNT] = {
    {
        .nTemplate = IDD_EMAIL_CHOOSE_ACTION,
        .nTargetEdit = IDC_EMAIL_EDIT_TARGET,
        .nDaysList = IDC_EMAIL_COMBO_DAYS,
        .szHeader = L"Specify the action to be done for duplicate email",
        .szNoAction = L"Please choose an action for the duplicated email messages.",
        .szNoDays = L"Please choose the receive time range of email.",
        .szNoTarget = L"Please select a target folder for storing duplicated email messages.",
        .szDeleteNote = L"Duplicated e-mail will be moved to Deleted Items folder.",
        .szDeletePermanentlyNote = L"Duplicated e-mail will be deleted permanently.",
    },
    {
        .nTemplate = IDD_CONTACT_CHOOSE_ACTION,
        .nTargetEdit = IDC_CONTACT_EDIT_TARGET,
        .nDaysList = IDC_COMBO_DAYS,
        .szHeader = L"Specify the action to be done for duplicate contacts",
        .szNoAction = L"Please choose an action for the duplicate contacts.",
        .szNoDays = L"Please choose the create time range of contacts.",
        .szNoTarget = L"Please select a target folder for storing duplicate contacts.",
        .szDeleteNote = L"Duplicate contacts will be moved to Deleted Items folder.",
        .szDeletePermanentlyNote = L"Duplicate contacts will be deleted permanently.",
        .szFirstNote = L"Duplicate Contacts will be moved to Deleted Items folder.",
    },
    {
        .nTemplate = IDD_TASK_CHOOSE_ACTION,
        .nTargetEdit = IDC_EDIT_TARGET,
        .nDaysList = IDC_COMBO_DAYS,
        .szHeader = L"Specify the action to be done for duplicate tasks",
        .szNoAction = L"Please choose an action for the duplicate tasks.",
        .szNoDays = L"Please choose the create time range of tasks.",
        .szNoTarget = L"Please select a target folder for storing duplicate tasks.",
        .szDeleteNote = L"Duplicate tasks will be moved to Deleted Items folder.",
        .szDeletePermanentlyNote = L"Duplicate tasks will be deleted permanently.",
    },
    {
        .nTemplate = IDD_NOTE_CHOOSE_ACTION,
        .nTargetEdit = IDC_EDIT_TARGET,
        .nDaysList = IDC_COMBO_DAYS,
        .szHeader = L"Specify the action to be done for duplicate notes",
        .szNoAction = L"Please choose an action for the duplicate notes.",
        .szNoDays = L"Please choose the create time range of notes.",
        .szNoTarget = L"Please select a target folder for storing duplicate notes.",
        .szDeleteNote = L"Duplicate notes will be moved to Deleted Items folder.",
        .szDeletePermanentlyNote = L"Duplicate notes will be deleted permanently.",
    },
    {
        .nTemplate = IDD_JOURNAL_CHOOSE_ACTION,
        .nTargetEdit = IDC_EDIT_TARGET,
        .nDaysList = IDC_COMBO_DAYS,
        .szHeader = L"Specify the action to be done for duplicate journals",
        .szNoAction = L"Please choose an action for the duplicate journals.",
        .szNoDays = L"Please choose the create time range of journals.",
        .szNoTarget = L"Please select a target folder for storing duplicate journals.",
        .szDeleteNote = L"Duplicate journals will be moved to Deleted Items folder.",
        .szDeletePermanentlyNote = L"Duplicate journals will be deleted permanently.",
    },
    {
        .nTemplate = IDD_CALENDAR_CHOOSE_ACTION,
        .nTargetEdit = IDC_EDIT_TARGET,
        .nDaysList = IDC_COMBO_DAYS,
        .szHeader = L"Specify the action to be done for duplicate calendar items",
        .szNoAction = L"Please choose an action for the duplicate calendar items.",
        .szNoDays = L"Please choose the create time range of calendar items.",
        .szNoTarget = L"Please select a target folder for storing duplicate calendar items.",
        .szDeleteNote = L"Duplicate items will be moved to Deleted Items folder.",
        .szDeletePermanentlyNote = L"Duplicate items will be deleted permanently.",
    },
};

// One entry of the time range list: the caption for the user and the number of days for the task,
// where 0 sets no limit.
struct SDayWindow
{
    const wchar_t* szCaption;
    int nDays;
};

// The box shows these in this order and OnWizardNext goes back from index to days, so the box must
// not sort its strings. OnInitDialog selects the first entry, which therefore has to remain the
// default.
constexpr SDayWindow DAY_WINDOWS[] = {
    {L"Anytime", 0},       {L"Last day", 1},      {L"Last 2 days", 2},     {L"Last 5 days", 5},
    {L"Last 10 days", 10}, {L"Last 20 days", 20}, {L"Last 30 days", 30},   {L"Last 45 days", 45},
    {L"Last 60 days", 60}, {L"Last 75 days", 75}, {L"Last 100 days", 100}, {L"Last year", 365},
};

// Empty for the actions that ask for a folder in the note's place.
const wchar_t* GetNote(const SActionPage& page, EOperation eOperation)
{
    // The two delete notes come from the kind's own entry; the other notes are one text for all
    // kinds.
    switch (eOperation)
    {
    case EOperation::Flag:
        return L"Duplicated e-mail will be marked with the red flag.";
    case EOperation::Unflag:
        return L"The red flag will be removed.";
    case EOperation::MarkExpired:
        return L"Duplicated e-mail will be marked as expired.";
    case EOperation::Delete:
        return page.szDeleteNote;
    case EOperation::DeletePermanently:
        return page.szDeletePermanentlyNote;
    default:
        return L"";
    }
}

} // namespace

// The kind is used as an index without a check, so it has to lie between 0 and ITEM_KIND_COUNT -
// 1. The same text is passed as title and as subtitle.
CPageChooseAction::CPageChooseAction(CTaskWizardSheet& sheet, int nItemKind)
    : CStepPage(sheet, nItemKind, 3, PAGES[nItemKind].nTemplate, PAGES[nItemKind].szHeader, PAGES[nItemKind].szHeader)
{
}

void CPageChooseAction::DoDataExchange()
{
    m_comboAction.Attach(GetControl(IDC_COMBO_ACTION));
    // The ids of this box and of the target edit depend on the kind's template, so they are looked
    // up.
    m_comboDays.Attach(GetControl(PAGES[m_nItemKind].nDaysList));
    m_editTarget.Attach(GetControl(PAGES[m_nItemKind].nTargetEdit));
}

BOOL CPageChooseAction::OnInitDialog()
{
    const std::span<const SAction> actions = GetActions(m_nItemKind);
    for (const SAction& action : actions)
        m_comboAction.AddString(action.szCaption);
    // The strings were added in the table's order, so the position of Delete in the table is also
    // its index in the box. If Delete is third, the distance from begin() is 2.
    m_comboAction.Select(std::ranges::find(actions, EOperation::Delete, &SAction::eOperation) - actions.begin());

    for (const SDayWindow& window : DAY_WINDOWS)
        m_comboDays.AddString(window.szCaption);
    m_comboDays.Select(0);

    // Selecting an entry from code sends no CBN_SELCHANGE, so the controls are brought into line
    // with Delete here: no destination, and the note visible.
    ShowActionControls(false, PAGES[m_nItemKind].szFirstNote);
    return TRUE;
}

void CPageChooseAction::OnCommand(int nId)
{
    if (nId == IDC_BUTTON_BROWSE)
        OnBnClickedBrowse();
}

void CPageChooseAction::OnControlEvent(int nId, int nCode)
{
    // Other notifications of the box, such as opening its list, must not get through, as the
    // handler empties the target.
    if (nId == IDC_COMBO_ACTION && nCode == CBN_SELCHANGE)
        OnCbnSelchangeAction();
}

LRESULT CPageChooseAction::OnWizardBack()
{
    // Only the task forgets the answers. The controls keep their selections, and Next reads them
    // afresh on the way forward.
    m_sheet.m_task.nAction = 0;
    m_sheet.m_task.nDays = 0;
    return TURN_PAGE;
}

LRESULT CPageChooseAction::OnWizardNext()
{
    const SActionPage& page = PAGES[m_nItemKind];
    const SAction* pAction = GetSelectedAction();
    // The checks stop at the first missing answer, so the user sees one message at a time: action,
    // then time range, then destination.
    if (!pAction)
        return KeepPage(page.szNoAction);
    const std::optional<size_t> window = m_comboDays.GetSelection();
    if (!window)
        return KeepPage(page.szNoDays);

    m_sheet.m_task.nAction = pAction->nCode;
    // Only Browse fills the edit, and it sets the task's target at the same time.
    if (NeedsDestination(pAction->eOperation) && m_editTarget.GetText().empty())
        return KeepPage(page.szNoTarget);

    // Index 4, "Last 10 days", gives 10. An index beyond the table counts as 0, the same as
    // "Anytime".
    m_sheet.m_task.nDays = *window < std::size(DAY_WINDOWS) ? DAY_WINDOWS[*window].nDays : 0;
    return TURN_PAGE;
}

void CPageChooseAction::OnCbnSelchangeAction() const
{
    // With nothing selected the controls stay as they are.
    if (const SAction* pAction = GetSelectedAction())
        ShowActionControls(NeedsDestination(pAction->eOperation), GetNote(PAGES[m_nItemKind], pAction->eOperation));
}

void CPageChooseAction::OnBnClickedBrowse()
{
    CSelectFolderDlg picker;
    // The picker has to know the kind and the sort order before DoModal, since it builds its tree
    // while it opens.
    picker.m_nFolderKind = GetWizardKind(m_nItemKind).nFolderKind;
    picker.m_bSortByName = m_sheet.m_bSortByName;
    // Cancelling leaves the edit and the task's target as they were.
    if (picker.DoModal() != IDOK)
        return;

    m_sheet.m_task.folderTarget = picker.m_folderSelected;
    m_editTarget.SetText(picker.m_strFolderPath);
}

// After any change of the action a destination has to be chosen anew.
void CPageChooseAction::ShowActionControls(bool bNeedsDestination, const wchar_t* szNote) const
{
    // The empty edit is what makes OnWizardNext insist on a new choice. The task's folderTarget
    // keeps its old value until Browse replaces it.
    m_editTarget.SetText(L"");
    m_editTarget.SetAvailable(bNeedsDestination);
    GetControl(IDC_STATIC_TARGET).SetAvailable(bNeedsDestination);
    GetControl(IDC_BUTTON_BROWSE).SetAvailable(bNeedsDestination);

    const CWnd note = GetControl(IDC_STATIC_ACTION_NOTE);
    note.SetText(szNote);
    // The note and the destination controls are never available together: one call switches both,
    // in opposite directions.
    note.SetAvailable(!bNeedsDestination);
}

// Null if nothing is selected or the index lies beyond the table. The pointer leads into the table
// that GetActions refers to, not into the local span, so it depends on that table's lifetime
// alone.
const SAction* CPageChooseAction::GetSelectedAction() const
{
    const std::span<const SAction> actions = GetActions(m_nItemKind);
    const std::optional<size_t> index = m_comboAction.GetSelection();
    return index && *index < actions.size() ? &actions[*index] : nullptr;
}
