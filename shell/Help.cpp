/*
 * Starts hh.exe on the help file in the add-in's folder, either at its start or at a page whose
 * path is joined to the file name by "::/".
 */
#include "shell/Help.h"

#include "shell/OpenUrl.h"
#include "shell/SessionState.h"

namespace
{

void StartViewer(const std::wstring& strAfterFileName)
{
    ShellOpen(L"hh.exe", (g_strAddinFolder + L"help.chm" + strAfterFileName).c_str());
}

} // namespace

void OpenHelp()
{
    StartViewer(L"");
}

void OpenHelpTopic(const std::wstring& strTopic)
{
    StartViewer(L"::/" + strTopic);
}
