#include "wizard/TaskSession.h"

#include "res/resource.h"
#include "search/RemoveDuplicatesDlg.h"
#include "wizard/ChooseItemTypeDlg.h"
#include "wizard/KindSheets.h"

namespace
{

std::optional<int> ChooseItemKind()
{
    CChooseItemTypeDlg chooser;
    if (chooser.DoModal() != IDOK || !IsItemKind(chooser.m_nKind))
        return std::nullopt;
    return chooser.m_nKind;
}

// Nothing if the user cancels.
template <class TSheet>
std::optional<STaskInfo> RunWizard()
{
    const CBitmap watermark = LoadBitmapResource(IDB_WIZARD_WATERMARK);
    const CBitmap header = LoadBitmapResource(IDB_WIZARD_HEADER);

    TSheet sheet(L"Welcome to Quorlix", nullptr, 0, watermark.get(), nullptr, header.get());
    sheet.SetWizardMode();
    if (sheet.DoModal() != ID_WIZFINISH)
        return std::nullopt;
    return sheet.m_task;
}

constexpr std::optional<STaskInfo> (*WIZARDS[ITEM_KIND_COUNT])() = {
    RunWizard<CEmailTaskWizardSheet>, RunWizard<CContactTaskWizardSheet>, RunWizard<CTaskTaskWizardSheet>,
    RunWizard<CNoteTaskWizardSheet>,  RunWizard<CJournalTaskWizardSheet>, RunWizard<CCalendarTaskWizardSheet>,
};

} // namespace

void RunTaskSession()
{
    while (const std::optional<int> kind = ChooseItemKind())
    {
        const std::optional<STaskInfo> task = WIZARDS[*kind]();
        if (!task)
            return;

        CRemoveDuplicatesDlg window;
        window.m_task = *task;
        window.m_nItemKind = *kind;
        if (window.DoModal() != IDOK)
            return;
    }
}
