// The wizard as a whole, with its outer pages and step 1.
#include "platform/ComError.h"
#include "platform/Graphics.h"
#include "search/Actions.h"
#include "shell/SessionState.h"
#include "tests/support/ShellLaunches.h"
#include "tests/wizard/WizardFixture.h"
#include "wizard/TaskSession.h"

using namespace host;
using namespace testing;

namespace
{

using WizardSheet = CWizardFixture;

std::vector<int> UsableButtons(const CWizardUser& wizard)
{
    std::vector<int> arrIds;
    for (const int nId : {wizard.ID_BACK, wizard.ID_NEXT, wizard.ID_FINISH, IDHELP})
    {
        if (const CWindowDriver button = wizard.Control(nId); button.IsVisible() && button.IsEnabled())
            arrIds.push_back(nId);
    }
    return arrIds;
}

CTexts Labels(const CWindowDriver& page)
{
    CTexts arrTexts;
    for (HWND hLabel = nullptr; (hLabel = FindWindowExW(page.Handle(), hLabel, L"Static", nullptr));)
        arrTexts.push_back(WindowText(hLabel));
    return arrTexts;
}

using CPixelRow = std::vector<COLORREF>;

CPixelRow ReadRow(HDC hDC, int y, int nWidth)
{
    CPixelRow row;
    for (int x = 0; x < nWidth; ++x)
        row.push_back(GetPixel(hDC, x, y));
    return row;
}

// A sheet answers no question about its header and pictures, so this reads the top of what it has painted.
std::vector<CPixelRow> PaintedTop(const CWizardUser& wizard)
{
    constexpr int HEADER_HEIGHT = 50;
    return wizard.Robot().OnWindowThread([hSheet = wizard.Handle()] {
        RedrawWindow(hSheet, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
        RECT rcClient{};
        GetClientRect(hSheet, &rcClient);

        std::vector<CPixelRow> arrRows;
        const HDC hDC = GetDCEx(hSheet, nullptr, DCX_CACHE);
        for (int y = 0; y < HEADER_HEIGHT; ++y)
            arrRows.push_back(ReadRow(hDC, y, rcClient.right));
        ReleaseDC(hSheet, hDC);
        return arrRows;
    });
}

// Knows a picture by a piece of one of its rows.
bool ShowsPicture(const std::vector<CPixelRow>& arrRows, int nBitmap)
{
    const CBitmap bitmap = LoadBitmapResource(nBitmap);
    const COwnedHandle<HDC, DeleteDC> memory(CreateCompatibleDC(nullptr));
    SelectObject(memory.get(), bitmap.get());
    const CPixelRow piece = ReadRow(memory.get(), 20, 32);
    return std::ranges::any_of(arrRows, [&](const CPixelRow& row) { return !std::ranges::search(row, piece).empty(); });
}

int CountLinesOfText(const std::vector<CPixelRow>& arrRows)
{
    int nLines = 0;
    bool bInLine = false;
    for (const CPixelRow& row : arrRows)
    {
        const bool bHasInk = std::ranges::count(row, GetSysColor(COLOR_WINDOWTEXT)) > 0;
        nLines += bHasInk && !bInLine;
        bInLine = bHasInk;
    }
    return nLines;
}

// Leaves something other than the default on each of steps 2 to 4, and ends on the finish page.
void EnterUnusualTask(const CWizardUser& wizard, int nMode)
{
    wizard.Enter({.nMode = nMode,
                  .arrFolders = {L"Mailbox/Drafts", L"Archive/Old"},
                  .nAction = ACTION_EMAIL_COPY,
                  .strTarget = L"Mailbox/Outbox",
                  .nDays = 45,
                  .arrFields = {{1, 4}}});
}

TEST_F(WizardSheet, EveryPageHasItsTitlePictureButtonsAndHelpTopic)
{
    for (const SKindCase& kind : KIND_CASES)
    {
        // Not RunWizard, whose sheet has no pictures.
        CRobot::Run(RunTaskSession, [&](CRobot& robot) {
            SCOPED_TRACE(ToUtf8(kind.strTitle));
            CChooserDriver(robot).Choose(kind.nKind);
            const CWizardUser wizard(robot);
            const auto expectStep = [&](int nStep) {
                const std::wstring strStep = std::to_wstring(nStep);
                EXPECT_EQ(wizard.Text(), L"Remove Duplicate " + kind.strTitle + L" - Step " + strStep + L" of 4");
                EXPECT_THAT(UsableButtons(wizard), ElementsAre(wizard.ID_BACK, wizard.ID_NEXT, IDHELP));

                const std::vector<CPixelRow> arrHeader = PaintedTop(wizard);
                EXPECT_TRUE(ShowsPicture(arrHeader, IDB_WIZARD_HEADER)) << "step " << nStep;
                EXPECT_EQ(CountLinesOfText(arrHeader), 2) << "the title and subtitle of step " << nStep;

                const CShellLaunches launches;
                wizard.Control(IDHELP).Click();
                const std::wstring strTopic = L"wizard-" + kind.strWord + L"/step" + strStep + L".html";
                EXPECT_THAT(launches.All(), ElementsAre(SLaunch{L"hh.exe", L"C:\\Quorlix\\help.chm::/" + strTopic}));
            };

            for (const int nMode : SEARCH_MODES)
            {
                EXPECT_EQ(wizard.Text(), L"Welcome to Quorlix");
                EXPECT_THAT(UsableButtons(wizard), ElementsAre(wizard.ID_NEXT));
                EXPECT_TRUE(ShowsPicture(PaintedTop(wizard), IDB_WIZARD_WATERMARK));
                for (int nStep = 1; nStep <= 4; ++nStep)
                {
                    wizard.AdvanceTo(nStep, kind, nMode);
                    expectStep(nStep);
                }

                wizard.Next();
                EXPECT_EQ(wizard.Text(), L"Quorlix - Finish");
                EXPECT_THAT(UsableButtons(wizard), ElementsAre(wizard.ID_BACK, wizard.ID_FINISH));
                EXPECT_TRUE(ShowsPicture(PaintedTop(wizard), IDB_WIZARD_WATERMARK));
                wizard.GoBackTo(2);
                expectStep(2);
                wizard.GoBackTo(WELCOME_PAGE);
            }
            wizard.Cancel();
        });
    }
}

TEST_F(WizardSheet, KeyboardLeadsFromTheFoldersToFinish)
{
    const std::optional<STaskInfo> task = RunWizard(ITEM_EMAIL, [](const CWizardUser& wizard) {
        wizard.AdvanceTo(2);
        EXPECT_TRUE(wizard.Tree().HasFocus());
        for (const UINT uKey : {VK_HOME, VK_DOWN, VK_SPACE, VK_RETURN, VK_DOWN, VK_RETURN, VK_RETURN})
            wizard.PressKey(uKey);
        EXPECT_TRUE(wizard.Control(wizard.ID_FINISH).HasFocus());
        wizard.PressKey(VK_RETURN);
    });

    ASSERT_TRUE(task);
    EXPECT_THAT(FoldersOf(task), ElementsAre(L"Mailbox/Inbox"));
    EXPECT_EQ(task->nAction, ACTION_EMAIL_DELETE_PERMANENTLY);
}

TEST_F(WizardSheet, AboutBoxBlocksTheWelcomePageUntilItIsClosed)
{
    RunWizard(ITEM_EMAIL, [](const CWizardUser& wizard) {
        wizard.Press(IDC_BUTTON_ABOUT);
        const CWindowDriver about(wizard.Robot(), wizard.Robot().WaitForWindow(L"the About box", IDC_WEBSITE_LINK));
        EXPECT_FALSE(wizard.IsEnabled());
        about.PressCloseBox();
        wizard.AdvanceTo(1);
    });
}

TEST_F(WizardSheet, StepOneSaysThatTheTimeDecidesBeforeThePriority)
{
    for (const SKindCase& kind : KIND_CASES)
    {
        RunWizard(kind.nKind, [&](const CWizardUser& wizard) {
            wizard.Next();
            const std::wstring strStays = kind.nKind == ITEM_EMAIL ? L"email received first" : L"item created last";
            EXPECT_THAT(Labels(wizard.Page()),
                        Contains(L"Priority decides only between copies with the same time; otherwise the " + strStays +
                                 L" stays."));
        });
    }
}

TEST_F(WizardSheet, StepOneNeedsAMode)
{
    RunWizard(ITEM_EMAIL, [](const CWizardUser& wizard) {
        wizard.Next();
        wizard.Page().Control(IDC_RADIO_EACH_FOLDER).Send(BM_SETCHECK, BST_UNCHECKED);
        wizard.Next();
        EXPECT_EQ(wizard.TakeWarning(), L"Please choose a mode for searching.");
        EXPECT_EQ(wizard.Step(), 1);
    });
}

TEST_F(WizardSheet, GoingBackWithTheSameModeKeepsEveryChoice)
{
    for (const int nMode : SEARCH_MODES)
    {
        const std::optional<STaskInfo> task = RunWizard(ITEM_EMAIL, [&](const CWizardUser& wizard) {
            EnterUnusualTask(wizard, nMode);
            wizard.GoBackTo(WELCOME_PAGE);
            wizard.Next();
            wizard.Next();
            if (nMode == SEARCH_BY_PRIORITY)
                wizard.AddFolders();
            wizard.AdvanceTo(FINISH_PAGE);
            wizard.Finish();
        });

        ASSERT_TRUE(task);
        EXPECT_EQ(task->nSearchMode, nMode);
        EXPECT_THAT(FoldersOf(task), ElementsAre(L"Mailbox/Drafts", L"Archive/Old"));
        EXPECT_EQ(task->nAction, ACTION_EMAIL_COPY);
        EXPECT_EQ(task->folderTarget.strEntryID, Mailbox().Folder(L"Mailbox/Outbox").strEntryID);
        EXPECT_EQ(task->nDays, 45);
        EXPECT_EQ(task->abCompareFields, (CCompareFlags{0, 1, 0, 0, 1}));
    }
}

TEST_F(WizardSheet, ChangeOfModeStartsTheLaterPagesAfresh)
{
    for (const int nMode : SEARCH_MODES)
    {
        const int nOtherMode = nMode == SEARCH_EACH_FOLDER ? SEARCH_BY_PRIORITY : SEARCH_EACH_FOLDER;
        const std::optional<STaskInfo> task = RunWizard(ITEM_EMAIL, [&](const CWizardUser& wizard) {
            EnterUnusualTask(wizard, nMode);

            // There and back again, so that each page object gets a second window.
            for (const int nNewMode : {nOtherMode, nMode})
            {
                wizard.GoBackTo(1);
                wizard.AdvanceTo(2, EMAIL_CASE, nNewMode);
                EXPECT_EQ(wizard.Tree().Paths().size(), Mailbox().Folders().size());
                EXPECT_THAT(wizard.Tree().CheckedPaths(), IsEmpty());
                wizard.Tree().ClickBox(L"Mailbox/Tasks"); // greyed, so it takes no tick in the new tree either
            }
            wizard.AdvanceTo(FINISH_PAGE, EMAIL_CASE, nMode);
            wizard.Finish();
        });

        ASSERT_TRUE(task);
        EXPECT_EQ(task->nSearchMode, nMode);
        EXPECT_THAT(FoldersOf(task), ElementsAre(L"Mailbox/Inbox"));
        EXPECT_EQ(task->nAction, ACTION_EMAIL_DELETE);
        EXPECT_EQ(task->nDays, 0);
        EXPECT_EQ(task->abCompareFields, (CCompareFlags{1, 1, 1, 0, 0, 0, 1}));
    }
}

TEST_F(WizardSheet, ExceptionInAPageEndsTheWizardAndComesOutOfDoModal)
{
    struct SCase
    {
        const char* szWhere;
        int nStep;
        CScript input;
    };
    const SCase cases[] = {
        {"a page opens", 1, &CWizardUser::Next},
        {"a button", 2, &CWizardUser::Refresh},
        {"Next", 2, &CWizardUser::Next},
        {"the picker", 3,
         [](const CWizardUser& wizard) {
             wizard.ChooseAction(ACTION_EMAIL_MOVE);
             wizard.Press(IDC_BUTTON_BROWSE);
         }},
    };

    const CApplication application = g_spApp;
    for (const SCase& where : cases)
    {
        g_spApp = application;
        bool bEndedByItself = false;
        const auto script = [&](const CWizardUser& wizard) {
            wizard.AdvanceTo(where.nStep);
            wizard.Robot().OnWindowThread([] { g_spApp = {}; }); // a call on nothing throws
            where.input(wizard);
            wizard.Robot().WaitUntil(L"the wizard to end", [&] { return !IsWindow(wizard.Handle()); });
            bEndedByItself = true;
        };
        EXPECT_THROW(RunWizard(ITEM_EMAIL, script), CComError) << where.szWhere;
        EXPECT_TRUE(bEndedByItself) << where.szWhere;
    }
}

} // namespace
