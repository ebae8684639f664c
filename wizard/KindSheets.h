// The six wizards. They share every page's code and differ in the item kind that the pages are given.
#pragma once

#include "wizard/OuterPages.h"
#include "wizard/PageChooseAction.h"
#include "wizard/PageChooseFolders.h"
#include "wizard/PageSearchMode.h"
#include "wizard/PageSelectFields.h"
#include "wizard/PageSelectFolders.h"

// Binds a page class to one item kind, so that a sheet can build the page from itself alone.
// CPageOfKind<CPageSearchMode, ITEM_TASK>, for instance, constructs CPageSearchMode(sheet,
// ITEM_TASK). A page class fits if it is not final and has a constructor that takes the sheet and
// the kind.
template <class TPage, int nItemKind>
struct CPageOfKind final : TPage
{
    // The sheet reads this from the type before any page object exists, so it has to be a static
    // constant.
    static constexpr int ITEM_KIND = nItemKind;

    explicit CPageOfKind(CTaskWizardSheet& sheet) : TPage(sheet, nItemKind) {}
};

// One kind's wizard, with all its pages as members. It starts with the welcome page and the search
// mode page; the others are added by AddTaskPages, which needs to know the mode. All five page
// types have to be of the same kind, because the sheet takes its own kind from the first of them.
template <class TSearchMode, class TSelectFolders, class TChooseFolders, class TChooseAction, class TSelectFields>
class CSheetWithPages final : public CTaskWizardSheet
{
public:
    CSheetWithPages(const wchar_t* szCaption, HWND hParent, UINT nStartPage, HBITMAP hWatermark, HPALETTE hPalette,
                    HBITMAP hHeader)
        : CTaskWizardSheet(TSearchMode::ITEM_KIND, szCaption, hParent, nStartPage, hWatermark, hPalette, hHeader)
    {
        // The members are complete when the constructor's body runs, so the pages can be added
        // here but not earlier. The order of the calls is the order in the wizard.
        AddPage(m_pageMain);
        AddPage(m_pageSearchMode);
    }

    // Adds everything after the search mode page. It takes nothing out, so pages from an earlier
    // choice have to be gone before it is called again. A mode that is neither of the two adds no
    // page at all, not even the last one.
    void AddTaskPages(int nMode) override
    {
        // The mode decides only which form of step 2 is used. With SEARCH_EACH_FOLDER the wizard
        // runs through welcome, search mode, select folders, action, fields and finish, which are
        // pages 0 to 5. SEARCH_BY_PRIORITY puts the other folder page at position 2 and leaves the
        // rest alike.
        if (nMode == SEARCH_EACH_FOLDER)
            AddPage(m_pageSelectFolders);
        else if (nMode == SEARCH_BY_PRIORITY)
            AddPage(m_pageChooseFolders);
        else
            return;

        // These follow either form of step 2, so the later pages have the same positions in both
        // modes.
        AddPage(m_pageChooseAction);
        AddPage(m_pageSelectFields);
        AddPage(m_pageFinish);
    }

private:
    // The outer pages take neither sheet nor kind, as they are the same in every wizard.
    CPageMain m_pageMain;
    // The page gets the sheet while the members declared after it are not yet built. Its
    // constructor may rely on the CTaskWizardSheet part, which is complete by then, but on no
    // other page.
    TSearchMode m_pageSearchMode{*this};
    // Both forms of step 2 are constructed with the sheet, though a call of AddTaskPages adds at
    // most one of them.
    TSelectFolders m_pageSelectFolders{*this};
    TChooseFolders m_pageChooseFolders{*this};
    TChooseAction m_pageChooseAction{*this};
    TSelectFields m_pageSelectFields{*this};
    CPageFinish m_pageFinish;
};

using CPageEmailSearchMode = CPageOfKind<CPageSearchMode, ITEM_EMAIL>;
using CPageEmailSelectFolders = CPageOfKind<CPageSelectFolders, ITEM_EMAIL>;
using CPageEmailChooseFolders = CPageOfKind<CPageChooseFolders, ITEM_EMAIL>;
using CPageEmailChooseAction = CPageOfKind<CPageChooseAction, ITEM_EMAIL>;
using CPageEmailSelectFields = CPageOfKind<CPageSelectFields, ITEM_EMAIL>;
using CEmailTaskWizardSheet = CSheetWithPages<CPageEmailSearchMode, CPageEmailSelectFolders, CPageEmailChooseFolders,
                                              CPageEmailChooseAction, CPageEmailSelectFields>;

using CPageContactSearchMode = CPageOfKind<CPageSearchMode, ITEM_CONTACT>;
using CPageContactSelectFolders = CPageOfKind<CPageSelectFolders, ITEM_CONTACT>;
using CPageContactChooseFolders = CPageOfKind<CPageChooseFolders, ITEM_CONTACT>;
using CPageContactChooseAction = CPageOfKind<CPageChooseAction, ITEM_CONTACT>;
using CPageContactSelectFields = CPageOfKind<CPageSelectFields, ITEM_CONTACT>;
using CContactTaskWizardSheet =
    CSheetWithPages<CPageContactSearchMode, CPageContactSelectFolders, CPageContactChooseFolders,
                    CPageContactChooseAction, CPageContactSelectFields>;

using CPageTaskSearchMode = CPageOfKind<CPageSearchMode, ITEM_TASK>;
using CPageTaskSelectFolders = CPageOfKind<CPageSelectFolders, ITEM_TASK>;
using CPageTaskChooseFolders = CPageOfKind<CPageChooseFolders, ITEM_TASK>;
using CPageTaskChooseAction = CPageOfKind<CPageChooseAction, ITEM_TASK>;
using CPageTaskSelectFields = CPageOfKind<CPageSelectFields, ITEM_TASK>;
using CTaskTaskWizardSheet = CSheetWithPages<CPageTaskSearchMode, CPageTaskSelectFolders, CPageTaskChooseFolders,
                                             CPageTaskChooseAction, CPageTaskSelectFields>;

using CPageNoteSearchMode = CPageOfKind<CPageSearchMode, ITEM_NOTE>;
using CPageNoteSelectFolders = CPageOfKind<CPageSelectFolders, ITEM_NOTE>;
using CPageNoteChooseFolders = CPageOfKind<CPageChooseFolders, ITEM_NOTE>;
using CPageNoteChooseAction = CPageOfKind<CPageChooseAction, ITEM_NOTE>;
using CPageNoteSelectFields = CPageOfKind<CPageSelectFields, ITEM_NOTE>;
using CNoteTaskWizardSheet = CSheetWithPages<CPageNoteSearchMode, CPageNoteSelectFolders, CPageNoteChooseFolders,
                                             CPageNoteChooseAction, CPageNoteSelectFields>;

using CPageJournalSearchMode = CPageOfKind<CPageSearchMode, ITEM_JOURNAL>;
using CPageJournalSelectFolders = CPageOfKind<CPageSelectFolders, ITEM_JOURNAL>;
using CPageJournalChooseFolders = CPageOfKind<CPageChooseFolders, ITEM_JOURNAL>;
using CPageJournalChooseAction = CPageOfKind<CPageChooseAction, ITEM_JOURNAL>;
using CPageJournalSelectFields = CPageOfKind<CPageSelectFields, ITEM_JOURNAL>;
using CJournalTaskWizardSheet =
    CSheetWithPages<CPageJournalSearchMode, CPageJournalSelectFolders, CPageJournalChooseFolders,
                    CPageJournalChooseAction, CPageJournalSelectFields>;

using CPageCalendarSearchMode = CPageOfKind<CPageSearchMode, ITEM_CALENDAR>;
using CPageCalendarSelectFolders = CPageOfKind<CPageSelectFolders, ITEM_CALENDAR>;
using CPageCalendarChooseFolders = CPageOfKind<CPageChooseFolders, ITEM_CALENDAR>;
using CPageCalendarChooseAction = CPageOfKind<CPageChooseAction, ITEM_CALENDAR>;
using CPageCalendarSelectFields = CPageOfKind<CPageSelectFields, ITEM_CALENDAR>;
using CCalendarTaskWizardSheet =
    CSheetWithPages<CPageCalendarSearchMode, CPageCalendarSelectFolders, CPageCalendarChooseFolders,
                    CPageCalendarChooseAction, CPageCalendarSelectFields>;
