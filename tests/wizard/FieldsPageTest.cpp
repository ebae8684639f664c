// Step 4.
#include "search/KindProfile.h"
#include "tests/wizard/WizardFixture.h"

using namespace host;
using namespace testing;

namespace
{

using FieldsPage = CWizardFixture;

// Those of the check boxes, in tab order, and then those of the list.
CTexts Captions(const CWizardUser& wizard)
{
    CTexts arrCaptions;
    const HWND hPage = wizard.Page().Handle();
    // The search resumes after the button found last and starts with the first child when that is
    // null. A null result after the last button ends the loop.
    for (HWND hButton = nullptr; (hButton = FindWindowExW(hPage, hButton, L"Button", nullptr));)
    {
        // Push buttons and group boxes are of the class Button too, so the type bits of the style
        // pick out the check boxes.
        if ((GetWindowLongW(hButton, GWL_STYLE) & BS_TYPEMASK) == BS_AUTOCHECKBOX)
            arrCaptions.push_back(WindowText(hButton));
    }
    std::ranges::copy(wizard.FieldList().Texts(), std::back_inserter(arrCaptions));
    return arrCaptions;
}

// Ties the page to the comparer's table: the captions and the default ticks must match its rows in
// order, and a tick must set the flag at the index of its field.
TEST_F(FieldsPage, ShowsTheComparersTableAndEachTickSetsItsFlag)
{
    for (const SKindCase& kind : KIND_CASES)
    {
        CTexts arrNames;
        std::vector<int> arrDefaults;
        for (const SCompareFieldRow& row : GetKindProfile(kind.nKind).fields)
        {
            arrNames.push_back(row.szName);
            if (row.bChecked)
                arrDefaults.push_back(static_cast<int>(row.nField));
        }
        // Two fixed fields and the last one; with 12 names this gives 1, 3 and 11.
        const std::vector<int> arrChosen = {1, 3, static_cast<int>(arrNames.size()) - 1};

        const std::optional<STaskInfo> task = RunWizard(kind.nKind, [&](const CWizardUser& wizard) {
            wizard.AdvanceTo(4, kind);
            EXPECT_EQ(Captions(wizard), arrNames);
            EXPECT_EQ(wizard.TickedFields(), arrDefaults);

            // The flags that this writes must not outlive their ticks.
            wizard.Press(IDC_BUTTON_SELECT_ALL);
            EXPECT_THAT(wizard.TickedFields(), SizeIs(arrNames.size()));
            wizard.Next();
            // Going on has stored all the flags, and coming back lets the ticks change before the
            // task is made.
            wizard.Back();

            wizard.TickOnly(arrChosen);
            wizard.Next();
            wizard.Finish();
        });

        CCompareFlags abExpected{};
        // All other flags stay zero, so a flag left over from Select All would make the comparison
        // fail.
        for (const int nField : arrChosen)
            abExpected[nField] = 1;
        EXPECT_EQ(task.value().abCompareFields, abExpected);
    }
}

TEST_F(FieldsPage, NextNeedsOneTickInABoxOrInTheList)
{
    RunWizard(ITEM_EMAIL, [](const CWizardUser& wizard) {
        wizard.AdvanceTo(4);
        // The page opens with the table's default ticks, which have to go before the warning can
        // come.
        wizard.Press(IDC_BUTTON_DESELECT_ALL);
        wizard.Next();
        EXPECT_EQ(wizard.TakeWarning(), L"Please select at least one property for comparison.");

        // Either field must be enough by itself. Back returns from the last page to step 4 for the
        // next pass.
        for (const int nField : {0, 5})
        {
            wizard.TickOnly({nField});
            wizard.AdvanceTo(FINISH_PAGE);
            wizard.Back();
        }
    });
}

} // namespace
