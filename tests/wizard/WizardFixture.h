#pragma once

#include "tests/host/Outlook.h"
#include "tests/host/robot/Wizard.h"
#include "wizard/TaskWizardSheet.h"

#include <gmock/gmock.h>

using CTexts = std::vector<std::wstring>;

// What tells one kind's wizard from the others.
struct SKindCase
{
    int nKind;
    std::wstring strTitle;  // in the wizard's title
    std::wstring strWord;   // in its messages and help topics
    std::wstring strFolder; // one that holds this kind
};

inline const SKindCase KIND_CASES[] = {
    {ITEM_EMAIL, L"Emails", L"email", L"Mailbox/Inbox"},
    {ITEM_CONTACT, L"Contacts", L"contact", L"Mailbox/Contacts"},
    {ITEM_TASK, L"Tasks", L"task", L"Mailbox/Tasks"},
    {ITEM_NOTE, L"Notes", L"note", L"Mailbox/Notes"},
    {ITEM_JOURNAL, L"Journals", L"journal", L"Mailbox/Journal"},
    {ITEM_CALENDAR, L"Calendar Items", L"calendar", L"Mailbox/Calendar"},
};
inline const SKindCase& EMAIL_CASE = KIND_CASES[ITEM_EMAIL];

constexpr int SEARCH_MODES[] = {SEARCH_EACH_FOLDER, SEARCH_BY_PRIORITY};

// Thirteen pictures, and a greyed copy of each.
constexpr int FOLDER_IMAGE_COUNT = 26;

// Stand for the outer pages where a step's number is expected.
constexpr int WELCOME_PAGE = 0;
constexpr int FINISH_PAGE = 5;

// The wizard's driver, with what only a test needs.
class CWizardUser : public host::CWizardDriver
{
public:
    using CWizardDriver::CWizardDriver;

    host::CRobot& Robot() const { return m_robot; }
    void Press(int nPageButton) const { Page().Control(nPageButton).Click(); }

    int Step() const { return static_cast<int>(Send(PSM_HWNDTOINDEX, reinterpret_cast<WPARAM>(Page().Handle()))); }
    // Presses Next until that step is reached, with the least input that the pages accept.
    void AdvanceTo(int nStep, const SKindCase& kind = EMAIL_CASE, int nMode = SEARCH_EACH_FOLDER) const;
    void GoBackTo(int nStep) const;

    // Both wait for a message box, check its caption and icon, close it and give its text.
    std::wstring TakeWarning() const { return TakeMessage(MB_ICONEXCLAMATION); }
    std::wstring TakeError() const { return TakeMessage(MB_ICONERROR); }

private:
    std::wstring TakeMessage(UINT uIcon) const;
};

// Connects the wizard's code to a host with folders of every kind, and in the end checks that the host
// has refused no call and has all its objects back.
class CWizardFixture : public testing::Test
{
protected:
    using CScript = std::function<void(const CWizardUser&)>;

    CWizardFixture();
    ~CWizardFixture() override;

    // Opens the kind's wizard for the script and cancels it if the script leaves it open. Gives the task
    // if the script has pressed Finish.
    std::optional<STaskInfo> RunWizard(int nKind, const CScript& script);

    // From now on every call of this member fails.
    void Break(const std::wstring& strMember);
    void Mend() { m_outlook.Intercept(nullptr); }

    host::CMailbox& Mailbox() const { return m_outlook.Mailbox(); }
    // The paths of the task's folders. Checks that each entry has the ids and the name of one folder.
    CTexts FoldersOf(const std::optional<STaskInfo>& task) const;

    host::COutlook m_outlook;
};
