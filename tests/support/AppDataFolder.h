#pragma once

#include "tests/support/TempFolder.h"

// Gives the code in this program an application-data folder of its own, as for a new user. It stands in
// for the import of SHGetFolderPathW.
class CAppDataFolder : public CTempFolder
{
public:
    CAppDataFolder();
    ~CAppDataFolder();

    // What the shell answers from now on; an empty path makes it fail.
    static void SetAnswer(std::wstring strPath);
};
