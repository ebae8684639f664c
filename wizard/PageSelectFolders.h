#pragma once

#include "wizard/FolderPage.h"

// Step 2 when each folder is searched by itself: the task gets the checked folders in tree order.
class CPageSelectFolders : public CFolderPage
{
protected:
    CPageSelectFolders(CTaskWizardSheet& sheet, int nItemKind);

private:
    LRESULT OnWizardBack() override;
    LRESULT OnWizardNext() override;
};
