// Drivers for the add-in's dialogs. Making one waits for its window; any control can be reached with Control.
#pragma once

#include "res/resource.h"
#include "tests/host/Utf8.h"
#include "tests/host/robot/Controls.h"

#include <ostream>

namespace host
{

class CNoticeDriver : public CWindowDriver
{
public:
    explicit CNoticeDriver(CRobot& robot);

    // Sets the box either way: without an argument, a box that is already checked is cleared
    // before OK.
    void Dismiss(bool bForGood = false) const;
};

class CChooserDriver : public CWindowDriver
{
public:
    explicit CChooserDriver(CRobot& robot);

    void Choose(int nKind) const; // and presses OK
    void Cancel() const { Control(IDC_BUTTON_CANCEL).Click(); }
};

class CPickerDriver : public CWindowDriver
{
public:
    explicit CPickerDriver(CRobot& robot);

    CTreeDriver Tree() const { return CTreeDriver(Control(IDC_TREE_FOLDERS)); }
    // Throws when OK is disabled after the folder has been clicked, and then leaves the dialog
    // open.
    void Pick(const std::wstring& strPath) const; // and presses OK
    void Cancel() const { Control(IDC_BUTTON_CANCEL).Click(); }
};

struct SReportLine
{
    // The index of the image that the row shows in the report list.
    int nStatus;
    std::wstring strText;

    bool operator==(const SReportLine&) const = default;
    // This is the signature that GoogleTest looks for to print a value, so a failed comparison
    // shows the status and text of each line.
    friend void PrintTo(const SReportLine& line, std::ostream* pStream)
    {
        *pStream << line.nStatus << ": " << ToUtf8(line.strText);
    }
};

// The counters and the report can be read while the task is still running; call WaitForEnd first
// to get the final ones.
class CProgressDriver : public CWindowDriver
{
public:
    explicit CProgressDriver(CRobot& robot);

    void WaitForEnd() const;
    std::vector<SReportLine> Report() const;
    // The bar's raw position, in the units of its own range.
    int Position() const { return static_cast<int>(Control(IDC_PROGRESS).Send(PBM_GETPOS)); }
    std::wstring Scanned() const { return Control(IDC_STATIC_SCANNED).Text(); }
    std::wstring Duplicates() const { return Control(IDC_STATIC_DUPLICATES).Text(); }

    void Stop() const { Control(IDC_BUTTON_STOP).Click(); }
    void NewTask() const { Control(IDC_BUTTON_NEW_TASK).Click(); }
    void Close() const { Control(IDC_BUTTON_CLOSE).Click(); }
};

} // namespace host
