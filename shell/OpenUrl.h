#pragma once

// Has the shell open a file, a program or an address. False if it could not.
bool ShellOpen(const wchar_t* szTarget, const wchar_t* szParameters = nullptr);

// Opens a web or mail address, with two fallbacks. False if all three launches failed.
bool OpenUrl(const wchar_t* szAddress);
