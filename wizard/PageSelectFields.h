#pragma once

#include "platform/Controls.h"
#include "search/CompareField.h"
#include "wizard/StepPage.h"

// Step 4: the properties that two items must share to be duplicates. It shows the table by which the
// comparer works: the first rows as check boxes, the rest in a list.
class CPageSelectFields : public CStepPage
{
protected:
    CPageSelectFields(CTaskWizardSheet& sheet, int nItemKind);

private:
    void DoDataExchange() override;
    BOOL OnInitDialog() override;
    void OnCommand(int nId) override;
    LRESULT OnWizardNext() override;

    void OnBnClickedSelectAll() const { TickAll(true); }
    void OnBnClickedDeselectAll() const { TickAll(false); }

    void TickAll(bool bTicked) const;
    bool IsTicked(const SCompareFieldRow& row) const;
    void SetTicked(const SCompareFieldRow& row, bool bTicked) const;
    bool HasBox(const SCompareFieldRow& row) const { return row.nField < m_boxes.size(); }
    int GetListRow(const SCompareFieldRow& row) const { return static_cast<int>(row.nField - m_boxes.size()); }

    CFieldTable m_fields;
    std::span<const int> m_boxes;
    CListCtrl m_listProperties;
};
