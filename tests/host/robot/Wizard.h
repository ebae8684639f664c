// The driver for the wizard of any kind of item. A step's calls act on the page that is showing.
#pragma once

#include "tests/host/robot/Dialogs.h"

#include <optional>

namespace host
{

inline constexpr int DAY_WINDOWS[] = {0, 1, 2, 5, 10, 20, 30, 45, 60, 75, 100, 365};

// What a user enters, in the codes of the task record. What is left out stays as the page offers it.
struct STask
{
    int nKind = 0;
    int nMode = 1;
    std::vector<std::wstring> arrFolders; // by priority in mode 2
    std::optional<int> nAction;
    std::wstring strTarget; // for the actions that need one
    int nDays = 0;
    std::optional<std::vector<int>> arrFields;
};

class CWizardDriver : public CWindowDriver
{
public:
    // The property sheet's own buttons; it also has IDCANCEL and IDHELP.
    static constexpr int ID_BACK = 0x3023;
    static constexpr int ID_NEXT = 0x3024;
    static constexpr int ID_FINISH = 0x3025;

    explicit CWizardDriver(CRobot& robot);

    CWindowDriver Page() const;
    void Back() const { Control(ID_BACK).Click(); }
    void Next() const { Control(ID_NEXT).Click(); }
    void Finish() const { Control(ID_FINISH).Click(); }
    void Cancel() const { Control(IDCANCEL).Click(); }

    // Goes from the welcome page to the finish page.
    void Enter(const STask& task) const;

    // Step 1
    void ChooseMode(int nMode) const;
    void SortByName(bool bSort) const { Page().Control(IDC_CHECK_SORT_BY_NAME).SetChecked(bSort); }

    // Step 2
    CTreeDriver Tree() const;
    void Refresh() const;
    void SelectAllFolders() const;
    void DeselectFolders() const;
    CListDriver PriorityList() const { return CListDriver(Page().Control(IDC_LIST_PRIORITY)); }
    void AddFolders() const; // ">>"
    void Arrange(const std::vector<std::wstring>& arrPaths) const;

    // Step 3
    CComboDriver Actions() const { return CComboDriver(Page().Control(IDC_COMBO_ACTION)); }
    CComboDriver Days() const;
    CWindowDriver Target() const;
    void ChooseAction(int nAction) const { Actions().Select(nAction - 1); }
    void ChooseDays(int nDays) const;
    CPickerDriver Browse() const;

    // Step 4. The fields are numbered from 0: first the check boxes, then the rows of the list.
    CListDriver FieldList() const;
    std::vector<int> TickedFields() const;
    void TickOnly(const std::vector<int>& arrFields) const;

private:
    void ChooseFolders(const std::vector<std::wstring>& arrPaths) const;
    std::vector<CWindowDriver> FieldBoxes() const;
};

} // namespace host
