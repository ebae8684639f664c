// Opens "help.chm" from the add-in's folder. A viewer that does not start is not reported.
#pragma once

#include <string>

void OpenHelp();
// The topic is a page's path inside the file, as in "wizard-email/step1.html".
void OpenHelpTopic(const std::wstring& strTopic);
