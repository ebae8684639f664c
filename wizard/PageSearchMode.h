#pragma once

#include "wizard/StepPage.h"

// Step 1: the search mode, which decides the pages that follow, and whether folders are sorted by name.
class CPageSearchMode : public CStepPage
{
protected:
    CPageSearchMode(CTaskWizardSheet& sheet, int nItemKind);

private:
    BOOL OnInitDialog() override;
    LRESULT OnWizardNext() override;
};
