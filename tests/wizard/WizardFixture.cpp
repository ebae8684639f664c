#include "tests/wizard/WizardFixture.h"

#include "shell/SessionState.h"
#include "wizard/KindSheets.h"

using namespace host;

namespace
{

template <class TSheet>
std::unique_ptr<CTaskWizardSheet> MakeSheet()
{
    return std::make_unique<TSheet>(L"", nullptr, 0, nullptr, nullptr, nullptr);
}

constexpr std::array SHEET_MAKERS{MakeSheet<CEmailTaskWizardSheet>,   MakeSheet<CContactTaskWizardSheet>,
                                  MakeSheet<CTaskTaskWizardSheet>,    MakeSheet<CNoteTaskWizardSheet>,
                                  MakeSheet<CJournalTaskWizardSheet>, MakeSheet<CCalendarTaskWizardSheet>};

CMailbox MakeMailbox()
{
    CMailbox mailbox = CMailbox::WithDefaultFolders();
    mailbox.AddFolder(L"Mailbox/Contacts", CONTACT_FOLDER);
    mailbox.AddFolder(L"Mailbox/Tasks", TASK_FOLDER);
    mailbox.AddFolder(L"Mailbox/Notes", NOTE_FOLDER);
    mailbox.AddFolder(L"Mailbox/Journal", JOURNAL_FOLDER);
    mailbox.AddFolder(L"Mailbox/Calendar", CALENDAR_FOLDER);
    mailbox.AddFolder(L"Archive");
    mailbox.AddFolder(L"Archive/Old");
    return mailbox;
}

} // namespace

void CWizardUser::AdvanceTo(int nStep, const SKindCase& kind, int nMode) const
{
    for (int nNow = Step(); nNow < nStep; ++nNow)
    {
        if (nNow == 1)
            ChooseMode(nMode);
        if (nNow == 2 && Tree().CheckedPaths().empty())
        {
            Tree().Tick({kind.strFolder});
            if (nMode == SEARCH_BY_PRIORITY)
                AddFolders();
        }
        Next();
    }
    EXPECT_EQ(Step(), nStep);
}

void CWizardUser::GoBackTo(int nStep) const
{
    for (int nNow = Step(); nNow > nStep; --nNow)
        Back();
    EXPECT_EQ(Step(), nStep);
}

std::wstring CWizardUser::TakeMessage(UINT uIcon) const
{
    const SMessageBox box = m_robot.DismissMessageBox();
    EXPECT_EQ(box.strCaption, L"Quorlix");
    EXPECT_EQ(box.uIcon, uIcon) << ToUtf8(box.strText);
    return box.strText;
}

CWizardFixture::CWizardFixture() : m_outlook(MakeMailbox())
{
    g_spApp = CApplication::From(m_outlook.Application().Get());
    g_strAddinFolder = L"C:\\Quorlix\\";
    SetUpDefaultFolderIDs();
}

CWizardFixture::~CWizardFixture()
{
    g_spApp = {};
    FreeDefaultFolderIDs();
    EXPECT_THAT(m_outlook.Violations(), testing::IsEmpty());
    EXPECT_EQ(m_outlook.Counters().nLiveObjects, 0);
}

std::optional<STaskInfo> CWizardFixture::RunWizard(int nKind, const CScript& script)
{
    const std::unique_ptr<CTaskWizardSheet> spSheet = SHEET_MAKERS[nKind]();
    spSheet->SetWizardMode();

    INT_PTR nResult = 0;
    CRobot::Run([&] { nResult = spSheet->DoModal(); },
                [&](CRobot& robot) {
                    SCOPED_TRACE(ToUtf8(KIND_CASES[nKind].strTitle));
                    const CWizardUser wizard(robot);
                    script(wizard);
                    if (wizard.Exists())
                        wizard.Cancel();
                },
                {.progress = [this] { return m_outlook.Counters().nInvoke; }});
    return nResult == ID_WIZFINISH ? std::optional(spSheet->m_task) : std::nullopt;
}

void CWizardFixture::Break(const std::wstring& strMember)
{
    m_outlook.Intercept([=](const SCall& call) { return call.strMember == strMember ? Answer::Fail : Answer::Run; });
}

CTexts CWizardFixture::FoldersOf(const std::optional<STaskInfo>& task) const
{
    CTexts arrPaths;
    for (const SFolderSimple& listed : task.value().arrFolders)
    {
        const SFolder* pFolder = Mailbox().FindFolderByID(listed.strEntryID, listed.strStoreID);
        arrPaths.push_back(pFolder ? pFolder->strPath : L"no such folder");
        EXPECT_EQ(listed.strName, FolderPath(arrPaths.back()));
    }
    return arrPaths;
}
