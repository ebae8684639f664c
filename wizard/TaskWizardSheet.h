#pragma once

#include "platform/PropertySheet.h"
#include "search/TaskInfo.h"

// A wizard as its pages see it: the task that they fill, and the pages that follow step 1.
class CTaskWizardSheet : public CPropertySheet
{
public:
    STaskInfo m_task;
    bool m_bSortByName = false;
    int m_nStep = 0; // of the step page that was active last, for the Help button

    // Both do nothing for a value that is not a search mode.
    virtual void AddTaskPages(int nMode) = 0;
    void RemoveTaskPages(int nMode);

protected:
    CTaskWizardSheet(int nItemKind, const wchar_t* szCaption, HWND hParent, UINT nStartPage, HBITMAP hWatermark,
                     HPALETTE hPalette, HBITMAP hHeader);

private:
    void OnHelp() override;

    int m_nItemKind;
};
