// What several pages of a kind's wizard need to know. What only one page needs is in that page's table.
#pragma once

#include "wizard/FolderTree.h"

struct SWizardKind
{
    EFolderKind nFolderKind;
    const wchar_t* szTitleFormat; // takes the step
    const wchar_t* szHelpFormat;  // takes the step
    const wchar_t* szFoldersTitle;
    const wchar_t* szFoldersSubtitle;
    const wchar_t* szNameSpaceFailure;
};

const SWizardKind& GetWizardKind(int nItemKind);
