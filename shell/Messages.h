// The add-in's message boxes. The owner may be null.
#pragma once

#include <windows.h>

#include <string>

// Something failed.
void ShowError(HWND hOwner, const std::wstring& strText);
// The user's input is missing or incomplete.
void ShowWarning(HWND hOwner, const std::wstring& strText);
void ShowInformation(HWND hOwner, const std::wstring& strText);
