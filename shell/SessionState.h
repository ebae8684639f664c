// What the add-in learns when Outlook connects it. Only the connection and the disconnection write it,
// on Outlook's thread; a worker thread makes do with a marshalled reference of its own.
#pragma once

#include "outlook/Application.h"

#include <array>
#include <string>

// Each ends in a backslash, or is empty if the folder was not found.
extern std::wstring g_strDataFolder;
extern std::wstring g_strAddinFolder;
extern std::wstring g_strAppDataFolder;

extern CApplication g_spApp;

// The default folders whose ids are kept, in the order of the two arrays. A missing id is absent.
constexpr std::array DEFAULT_FOLDERS{olFolderDeletedItems, olFolderDrafts, olFolderInbox, olFolderOutbox,
                                     olFolderSentMail};
extern std::array<CBstr, DEFAULT_FOLDERS.size()> g_bstrDefaultEntryID;
extern std::array<CBstr, DEFAULT_FOLDERS.size()> g_bstrDefaultStoreID;
extern bool g_bDefaultFoldersMissing;

std::wstring GetAppDataFolder();
std::wstring GetAddinFolder();

// Fills the three folder paths, creates the data folder, rewrites "appdata.ini" if it exists, and
// leaves the add-in's folder as the current directory.
void SetUpFolders();

// Fills the default folders' ids from g_spApp, and notes whether any is missing.
void SetUpDefaultFolderIDs();
void FreeDefaultFolderIDs();
